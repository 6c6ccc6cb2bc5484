-- Usage: render.lua SOURCE OUTPUT WORK
-- Makes a picture or a movie. Scratch files begin with WORK; WORK.d lists for the build what was read.

package.path = arg[0]:gsub("[^/]*$", "?.lua", 1)
local svg = require "svg"

local source, output, work = ...

if source:match("%.movie$") then
    require("movie")(source, output, work)
elseif output:match("%.dds$") then
    svg.render(source, work .. ".png", work)
    svg.run{"convert", work .. ".png", "-type", "TrueColorAlpha", "-define", "dds:compression=none",
            "-define", "dds:mipmaps=0", output}
else
    svg.render(source, output, work)
end

local rule = output:gsub(" ", "\\ ") .. ":"
for _, path in ipairs(svg.sources) do
    rule = rule .. " " .. path:gsub(" ", "\\ ")
end
svg.write(work .. ".d", rule .. "\n")
