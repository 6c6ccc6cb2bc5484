-- The game that the tests play. Its lists of things to find start empty: a test adds what it needs.

function preRun() log("preRun ran") end
function postRun() log("postRun ran") end

function onNewGame()
    getObject("frame_forest_main"):set("FrameVisible", true)
    MfdApp:setInGameGUIVisible(true)
end

function find(object)
    MfdApp:playPickupEffect()
    MfdApp:getCurrentHiddenObjectList():removeObject(ObjectName(object:getName()))
    object:destroy()
end

function take(object)
    Inventory:addItem(object)
end

function onUse(object, held)
    Quests.Story.lastUse = held:getName() .. " on " .. object:getName()
end

function unlock(chest, held)
    onUse(chest, held)
    if held:getName() == "key" then Inventory:removeItem(held) end
end

function goToCar() changeLevel("car") end
function goToForest() changeLevel("forest") end
