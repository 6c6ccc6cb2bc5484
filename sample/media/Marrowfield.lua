-- "A Light for Ada": the story's outline, and what both levels share.
--
-- The story is a chain of stages. Each puts objects on the list, and the next begins when all are ticked off.
-- A task is listed like a thing to find: the door is named "Unlock the door", so that a hint points at it.
-- All that changes is kept in the list, the inventory, the objects and Quests.Story, because those are saved.

story = {}
items = {}

-- objects  what goes on the list; the first six kinds are shown
-- text     a line of the list that belongs to no object
-- message  shown at the start
-- prepare  called at the start
-- skipIf   true when the player has done this already
-- next     the stage that follows; without it, the level's script says how the story goes on
local stages = {
    garden = {
        objects = {"letter_roof", "letter_bench", "letter_grass", "horseshoe", "bell", "feather", "pipe",
                   "umbrella", "key"},
        message = "ID_MSG_FIND",
        next = "door",
    },
    door = {objects = {"door"}, message = "ID_MSG_USE_KEY", next = "room"},
    room = {
        objects = {"lantern", "matches", "spectacles", "scissors", "mouse"},
        prepare = function() forest.showRoom(true) end,
        next = "light",
    },
    light = {
        text = "ID_LIGHT_LANTERN",
        message = "ID_MSG_USE_MATCHES",
        skipIf = function() return items.has("lit_lantern") end,
        next = "leave",
    },
    leave = {objects = {"room_exit"}},
    path = {objects = {"path"}, prepare = function() forest.showRoom(false) end},

    tools = {objects = {"spanner", "glove_field", "glove_reeds", "oil_can", "pliers", "fuse"}, next = "wheel"},
    wheel = {objects = {"spare_wheel"}, message = "ID_MSG_DRAG_WHEEL", next = "fuse"},
    fuse = {objects = {"bonnet"}, message = "ID_MSG_USE_FUSE", next = "dials"},
    dials = {text = "ID_TURN_DIALS", prepare = function() car.startMinigame() end},
}

-- Lets the player see the last deed of a stage before the next one covers it.
local SECONDS_BETWEEN_STAGES = 0.8

-- Each level has a list of its own, and loading a game replaces them all: never keep one in a variable.
local function list()
    return MfdApp:getCurrentHiddenObjectList()
end

function onNewGame()
    getObject("frame_forest_main"):set("FrameVisible", true)
    MfdApp:setMusicForLevel(ObjectName("car"), ObjectName("music_car"))
    MfdApp:setHintCount(2)
end

-- Stages

function story.begin(name)
    local stage = stages[name]
    if stage.skipIf and stage.skipIf() then return story.begin(stage.next) end

    log("Stage '" .. name .. "' begins")
    Quests.Story.stage = name
    if stage.prepare then stage.prepare() end
    for _, object in ipairs(stage.objects or {}) do list():addObject(ObjectName(object)) end
    if stage.text then list():addTextEntry(ObjectName(stage.text)) end

    MfdApp:setHintsEnabled(not stage.text) -- a hint would have nothing to point at
    MfdApp:setInGameGUIVisible(true)
    if stage.message then story.say(stage.message) end
end

local function goOnIfDone()
    local stage = stages[Quests.Story.stage]
    for _, object in ipairs(stage.objects or {}) do
        if story.isListed(object) then return end
    end
    if stage.text and list():isTypeInList(ObjectName(stage.text)) then return end
    if stage.next then after(SECONDS_BETWEEN_STAGES, "story.begin", stage.next) end
end

function story.isListed(name)
    return list():isGameObjectInList(ObjectName(name))
end

-- Does nothing for an object that is not listed, so that a way which is walked again may tick itself off.
function story.tickOff(name)
    if not story.isListed(name) then return end
    log("Ticked off '" .. name .. "'")
    list():removeObject(ObjectName(name))
    goOnIfDone()
end

function story.tickOffText(id)
    if not list():isTypeInList(ObjectName(id)) then return end
    log("Ticked off '" .. id .. "'")
    list():removeTextEntry(ObjectName(id))
    goOnIfDone()
end

-- Puts back whatever the player holds, and shows a message box.
function story.say(id)
    log("Message " .. id)
    MfdApp:stopDragging()
    MfdApp:showMessageBox(ObjectName(id), Vector4(0.5, -250, 0.15, 0), Vector4(0, 500, 0, 230))
end

-- What a click on a listed object does

function story.find(object)
    MfdApp:playPickupEffect()
    playSound("found")
    object:set("FrameVisible", false)
    story.tickOff(object:getName())
end

function story.take(object)
    MfdApp:playPickupEffect() -- while the object is still in the scene
    playSound("pick_up")
    Inventory:addItem(object)
    story.tickOff(object:getName())
end

-- Items

function items.has(name)
    return Inventory:hasItemName(ObjectName(name))
end

-- For every object without a UseScript. The player keeps the item.
function onUse()
    story.say("ID_MSG_NO_USE")
end

-- The UseScript of both the lantern and the matches, so either can be used on the other.
function items.combine(object, held)
    local pair = {[object:getName()] = true, [held:getName()] = true}
    if not (pair.lantern and pair.matches and Inventory:hasItem(object)) then return onUse() end

    playSound("match_strike")
    Inventory:removeItem(object)
    Inventory:removeItem(held)
    Inventory:addItemName(ObjectName("lit_lantern"))
    story.tickOffText("ID_LIGHT_LANTERN")
end
