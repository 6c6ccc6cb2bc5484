-- Makes a silent Theora movie of SVG stills. It fades in from black, from each still to the next, and out.
--
--     size 640 480                              # pixels; the stills have the same proportions
--     fade 1                                    # seconds
--     still road.svg 5  0.5 0.5 1  0.7 0.4 1.3  # file, seconds, then where the camera starts and ends
--     include other.ogg.movie                   # the lines of another recipe; a later size overrides its own
--
-- A camera is the point it looks at, as shares of the still's width and height, and its zoom.

local svg = require "svg"

local kFramesPerSecond = 25
local kOversampling = 4 -- the camera moves by whole pixels of the still

local function parse(path, recipe)
    for line in svg.read(path):gsub("#[^\n]*", ""):gmatch("[^\n]+") do
        local words = {}
        for word in line:gmatch("%S+") do
            table.insert(words, tonumber(word) or word)
        end
        if words[1] == "size" and #words == 3 then
            recipe.width, recipe.height = words[2], words[3]
        elseif words[1] == "fade" and #words == 2 then
            recipe.fade = words[2]
        elseif words[1] == "still" and #words == 9 then
            table.insert(recipe, {path = svg.resolve(path, words[2]), seconds = words[3],
                                  from = {unpack(words, 4, 6)}, to = {unpack(words, 7, 9)}})
        elseif words[1] == "include" and #words == 2 then
            parse(svg.resolve(path, words[2]), recipe)
        else
            assert(#words == 0, path .. ": cannot read '" .. line .. "'")
        end
    end
    return recipe
end

local function cameraFilter(recipe, still)
    local frames = math.floor(still.seconds * kFramesPerSecond)
    local function moving(i)
        return ("(%f+(%f)*on/%d)"):format(still.from[i], still.to[i] - still.from[i], frames)
    end
    return ("zoompan=x=iw*(%s-0.5/zoom):y=ih*(%s-0.5/zoom):z=%s:d=%d:s=%dx%d:fps=%d,format=yuv420p"):format(
        moving(1), moving(2), moving(3), frames, recipe.width, recipe.height, kFramesPerSecond)
end

return function(path, output, work)
    local recipe = parse(path, {width = 640, height = 480, fade = 1})
    assert(#recipe > 0, path .. ": no stills")

    local command = {"ffmpeg", "-nostdin", "-v", "error", "-y"}
    local function append(...)
        for _, word in ipairs{...} do
            table.insert(command, word)
        end
    end

    local graph, fadeStart = "", 0
    for i, still in ipairs(recipe) do
        local picture = work .. "." .. i .. ".png"
        svg.render(still.path, picture, work, recipe.width * kOversampling)
        append("-i", picture)
        graph = graph .. ("[%d]%s"):format(i - 1, cameraFilter(recipe, still))
        if i > 1 then
            graph = graph .. ("[next];[film][next]xfade=duration=%f:offset=%f"):format(recipe.fade, fadeStart)
        end
        graph = graph .. "[film];"
        fadeStart = fadeStart + still.seconds - recipe.fade
    end
    graph = graph .. ("[film]fade=in:d=%f,fade=out:d=%f:st=%f"):format(recipe.fade, recipe.fade, fadeStart)

    append("-filter_complex", graph, "-pix_fmt", "yuv420p", "-c:v", "libtheora", "-q:v", 8)
    append("-fflags", "+bitexact", "-f", "ogg", output)
    svg.run(command)
end
