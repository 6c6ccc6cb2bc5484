-- Tobias's hut, from outside and from inside: two frames of one level, of which one is shown.

forest = {}

function forest.onEnter(how)
    if how == "first" then startConversation("intro") end
end

function forest.showRoom(inside)
    getObject("frame_forest_main"):set("FrameVisible", not inside)
    getObject("frame_room"):set("FrameVisible", inside)
end

-- The door

function forest.tryDoor()
    playSound("locked")
    story.say("ID_MSG_LOCKED")
end

function forest.useOnDoor(door, held)
    if held:getName() ~= "key" then return onUse() end
    if not story.isListed("door") then return story.say("ID_MSG_FINISH_FIRST") end

    playSound("unlock")
    Inventory:removeItem(held)
    door:set("FrameVisible", false)
    getObject("door_open"):set("FrameVisible", true)
    story.tickOff("door")
end

-- The room

function forest.readNote()
    story.say("ID_MSG_NOTE")
end

function forest.leaveRoom()
    story.tickOff("room_exit")
    story.begin("path")
end

-- The path

function forest.tryPath()
    story.say("ID_MSG_TOO_DARK")
end

function forest.useOnPath(_, held)
    if held:getName() ~= "lit_lantern" then return onUse() end
    if not story.isListed("path") then return story.say("ID_MSG_FINISH_FIRST") end

    Inventory:removeItem(held)
    story.tickOff("path")
    changeLevel("car")
end
