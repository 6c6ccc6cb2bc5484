-- Rasterises SVG files that borrow pieces from one another. librsvg refuses files outside the picture's own
-- folder, so the lenders are copied into the picture first, each with a prefix on its ids.

local svg = {}

--- Every file read so far.
svg.sources = {}

function svg.read(path)
    local file = assert(io.open(path))
    local text = file:read("*a")
    file:close()
    table.insert(svg.sources, path)
    return text
end

function svg.write(path, text)
    local file = assert(io.open(path, "w"))
    assert(file:write(text))
    assert(file:close())
end

--- Runs a program, given as the list of its words.
function svg.run(words)
    local quoted = {}
    for i, word in ipairs(words) do
        quoted[i] = "'" .. tostring(word):gsub("'", "'\\''") .. "'"
    end
    assert(os.execute(table.concat(quoted, " ")) == 0, words[1] .. " failed")
end

--- The path of `relative` as seen from the file `from`.
function svg.resolve(from, relative)
    local path = from:match("^(.-)[^/]*$") .. relative
    repeat
        local count
        path, count = path:gsub("/[^/]+/%.%./", "/", 1)
    until count == 0
    return path
end

--- The picture at `path` as one document that refers to no other.
local function flatten(path)
    local files, lent = {}, {}

    local function load(filePath, prefix)
        local file = {prefix = prefix, text = svg.read(filePath):gsub("<!%-%-.-%-%->", "")}
        files[filePath] = file

        local function link(opening, relative, id)
            local lenderPath = relative == "" and filePath or svg.resolve(filePath, relative)
            if not files[lenderPath] then
                local body = load(lenderPath, "f" .. #svg.sources .. "-"):match("<svg.-(>.*)</svg>"):sub(2)
                table.insert(lent, body)
            end
            local lender = files[lenderPath]
            assert(lender.text:find('id="' .. id .. '"', 1, true), filePath .. ": no piece " .. relative .. "#" .. id)
            return opening .. "#" .. lender.prefix .. id
        end

        return (file.text:gsub('(%sid=")', "%1" .. prefix):gsub('(href=")([^"#]*)#([^"]+)', link)
                         :gsub("(url%()([^)#]*)#([^)]+)", link))
    end

    local body = load(path, ""):match("^(.*)</svg>")
    return body .. "<defs>" .. table.concat(lent) .. "</defs></svg>"
end

--- Draws `path` into the PNG file `output`, at its own size unless a `width` is given.
function svg.render(path, output, work, width)
    svg.write(work .. ".svg", flatten(path))
    svg.run{"rsvg-convert", "-o", output, work .. ".svg", width and "--width=" .. width}
end

return svg
