-- The stranded car: the repairs, the minigame in the fuse box, and the ending.

car = {}

local DIAL_COUNT = 6
local QUARTER_TURN = -math.pi / 2 -- clockwise
local SECONDS_UNTIL_SKIP = 20
local MOVIE = "homecoming.ogg"

function car.onEnter(how)
    if how ~= "first" then return end
    MfdApp:setInGameGUIVisible(false)
    startConversation("meeting")
end

function car.talkToTobias()
    story.say("ID_MSG_TOBIAS_WAITS")
end

-- The repairs

function car.tryWheel()
    story.say("ID_MSG_DRAG_WHEEL")
end

-- An object that is dropped on another is used on it. By then it is back in its place.
function car.useOnHub(_, held)
    if held:getName() ~= "spare_wheel" then return onUse() end
    if not story.isListed("spare_wheel") then return story.say("ID_MSG_FINISH_FIRST") end

    playSound("wheel_on")
    held:set("FrameVisible", false)
    car.rollOnWheel(getObject("fitted_wheel"))
    story.tickOff("spare_wheel")
end

-- From a little to its right, turning as a wheel rolls. A save keeps it where it ends.
function car.rollOnWheel(wheel)
    local hub = wheel:get("FramePosition")
    wheel:set("FramePosition", "0.70625,0 0.69167,0") -- 60 pixels along, a turn of about one radian
    wheel:set("FrameRotation", -1)
    wheel:set("FrameVisible", true)
    wheel:animate("FramePosition", hub, 0.5, "out")
    wheel:animate("FrameRotation", 0, 0.5, "out")
end

function car.useOnBonnet(_, held)
    if held:getName() ~= "fuse" then return onUse() end
    if not story.isListed("bonnet") then return story.say("ID_MSG_FINISH_FIRST") end

    playSound("unlock")
    Inventory:removeItem(held)
    story.tickOff("bonnet")
end

-- The minigame. Its whole state is the dials' rotation.

local function getDial(number)
    return getObject("dial_" .. number)
end

local function getTurns(dial)
    return math.floor(dial:get("FrameRotation") / QUARTER_TURN + 0.5) % 4
end

local function setTurns(dial, turns)
    dial:set("FrameRotation", turns % 4 * QUARTER_TURN)
end

local function isWireJoined()
    for number = 1, DIAL_COUNT do
        local dial = getDial(number)
        if getTurns(dial) ~= dial:getVariable("RightTurns") then return false end
    end
    return true
end

function car.startMinigame()
    getObject("fuse_box"):set("FrameVisible", true)
    MfdApp:setMinigameSkipTime(SECONDS_UNTIL_SKIP)
    MfdApp:setMinigameSkipCutsceneName(ObjectName("cs_dials_solved"))
    MfdApp:setMinigameSkipActive(true)
    -- Tobias lends a hand.
    MfdApp:setSecondCursorOffset(Vector2(28, 20))
    MfdApp:setSecondCursorVisible(true)
end

function car.turnDial(dial)
    log("Turned '" .. dial:getName() .. "'")
    playSound("dial_turn")
    setTurns(dial, getTurns(dial) + 1)
    if isWireJoined() then startCutscene("cs_dials_solved") end
end

-- The skip button leads here too, so the dials may still be wrong.
function car.finishMinigame()
    for number = 1, DIAL_COUNT do
        local dial = getDial(number)
        setTurns(dial, dial:getVariable("RightTurns"))
    end
    MfdApp:setMinigameSkipActive(false)
    MfdApp:setSecondCursorVisible(false)
    playSound("solved")
    getObject("current"):set("FrameVisible", true)
    story.tickOffText("ID_TURN_DIALS")
end

function car.showHeadlamps()
    getObject("fuse_box"):set("FrameVisible", false)
    getObject("headlamps"):set("FrameVisible", true)
    MfdApp:setInGameGUIVisible(false)
end

-- The ending

function car.playMovie()
    MfdApp:stopCurrentMusic()
    playSound("music_homecoming") -- as music it would start over
    MfdApp:playMovie(MOVIE, Vector4(0, 0, 0, 0), Vector4(1, 0, 1, 0))
end

function car.stopMovie()
    MfdApp:stopMovie(MOVIE)
end

function car.showCredits()
    log("The credits roll")
    MfdApp:stopCurrentAmbient()
    MfdApp:setCurrentMusic(ObjectName("music_menu"))
    MfdApp:showCredits()
end
