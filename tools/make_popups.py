#!/usr/bin/env python3
"""Writes the templates of the reward popups, the daily and missions popups, the menu screen and
the shop window: UI trees of rect transforms, images, texts and buttons wired to their
components. Every button carries ButtonTaptic, so its clicks sound and buzz.

    python3 tools/make_popups.py   # writes content/Resources/UI/{Popups,Screens}/*.prefab
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Resources", "UI")


def rect(size=(200, 100), pos=(0, 0)):
    return {"type": "RectTransform", "fields": {"sizeDelta": list(size), "anchoredPosition": list(pos)}}


def full_screen():
    # Stretched over its parent, the canvas: the children, centred, keep their 1080 x 1920 layout.
    return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}


def image(sprite, color=(1, 1, 1, 1), raycast=False, extra=None):
    fields = {"sprite": sprite, "color": list(color), "raycastTarget": raycast}
    fields.update(extra or {})
    return {"type": "Image", "fields": fields}


def text(value, size=48, alignment="MiddleCenter", wrap=True):
    # Every text shrinks (never grows) to fit its rect, so a longer word or translation stays inside.
    fields = {"text": value, "fontSize": size, "alignment": alignment, "raycastTarget": False,
              "resizeTextForBestFit": True, "resizeTextMinSize": min(size, 18), "resizeTextMaxSize": size}
    if not wrap:
        fields["horizontalOverflow"] = "Overflow"
    return {"type": "Text", "fields": fields}


def preview(size):
    # The skin preview's camera draws into this picture.
    return node("Preview", [rect(size), {"type": "RawImage", "fields": {"texture": "UI/SkinPreview", "raycastTarget": False}}])


def backdrop(colour):
    # Covers the whole screen, whatever its shape, behind a full screen.
    return node("Backdrop", [full_screen(), image("UI/Sprites/Dim", colour, raycast=True)])


def node(name, components, children=None, active=True):
    n = {"name": name, "components": components}
    if not active:
        n["active"] = False
    if children:
        n["children"] = children
    return n


def button(name, label, size=(420, 140), pos=(0, 0), sprite="UI/Sprites/Button", children=None, extra=None, font=54,
           label_size=None):
    # The label keeps a margin inside the button's plate.
    inner = label_size or (size[0] - 24, size[1] - 16)
    kids = [node("Label", [rect(inner), text(label, font, wrap=False)])] + (children or [])
    return node(name, [rect(size, pos), image(sprite, raycast=True), {"type": "Button"}, {"type": "ButtonTaptic"}] + (extra or []), kids)


def popup(name, popup_type, component, children):
    component = dict(component)
    component["fields"] = dict(component.get("fields", {}))
    component["fields"]["popupType"] = popup_type
    # The dim covers the whole screen, whatever its shape, and takes every click outside the popup.
    return node(name, [full_screen(), image("UI/Sprites/Dim", (0, 0, 0, 0.6), raycast=True), component], children)


def coin_flight(anchor):
    return {"animationsCoinsCount": 5, "coinTransform": anchor, "moveAnimationInfo": {"duration": 0.6},
            "startMoveAnimationInfo": {"duration": 0.25}, "delayAfterAnimation": 0.1, "delayForStartFly": 0.4}


PREVIEW = "UI/Shop/SkinWindowDrawer"
SETTINGS = "Shop/ZestoShopSettings"


def prize_popup():
    return popup("PrizePopup", "Prize", {"type": "PrizePopup", "fields": {
        "openRightText": "#Open/RightText", "openCenterText": "#Open/CenterText",
        "skinPrizeChance": 0.4, "humanPrizeChance": 0.5, "firstCoinValue": 50, "secondsCoinValue": 150, "coinStep": 25,
        "prizeAnimationInfo": {"duration": 0.3},
        "videoImage": "#Open/Video:Image", "nonVideoSprite": "UI/Sprites/Gift",
        "giftSkinInfos": [{"gift": "UI/Sprites/GiftRed", "openedGift": "UI/Sprites/GiftRedOpen"},
                          {"gift": "UI/Sprites/GiftBlue", "openedGift": "UI/Sprites/GiftBlueOpen"}],
        "giftImage": "#Closed:Image", "openedGiftImage": "#Opened:Image",
        "nextButton": "#Next:Button", "nextText": "#Next/Label:Text",
        "rewardButton": "#Open:Button", "giftButton": "#Closed:Button",
        "closedGift": "#Closed", "openGift": "#Opened",
        "delayToNext": 1.6, "delayToFade": 0.8, "fadeAmount": 0.7,
        "coinAnimationInfo": coin_flight("#CoinReward"),
        "coinReward": "#CoinReward", "coinTextReward": "#CoinReward/Amount:Text", "skinReward": "#SkinReward",
        "skinWindowDrawerPrefab": PREVIEW, "zestoShopSettings": SETTINGS,
        "idlePrizeEffectTransform": "#Closed", "openPrizeEffectTransform": "#Opened",
        "humanIdleEffectTransform": "#SkinReward", "coinIdleEffectTransform": "#CoinReward"}}, [
        node("Title", [rect((900, 120), (0, 700)), text("GIFT!", 80)]),
        node("Closed", [rect((500, 500), (0, 150)), image("UI/Sprites/GiftRed", raycast=True), {"type": "Button"}, {"type": "ButtonTaptic"}]),
        node("Opened", [rect((500, 500), (0, 150)), image("UI/Sprites/GiftRedOpen")], active=False),
        node("SkinReward", [rect((600, 600), (0, 200)), image("UI/Sprites/SkinFrame")], [preview((510, 510))], active=False),
        node("CoinReward", [rect((400, 200), (0, 200)), image("UI/Sprites/Coins")],
             [node("Amount", [rect((400, 120), (0, -120)), text("0", 72)])], active=False),
        button("Open", "", pos=(0, -350), extra=[{"type": "AdsButton"}], children=[
            node("Video", [rect((100, 100), (-140, 0)), image("UI/Sprites/Video")]),
            node("RightText", [rect((260, 100), (60, 0)), text("OPEN", 54)]),
            node("CenterText", [rect((420, 100)), text("OPEN", 54)])]),
        button("Next", "NO, THANKS", pos=(0, -600), sprite="UI/Sprites/ButtonClear"),
    ])


def buy_human_popup():
    return popup("BuyHumanPopup", "BuyHuman", {"type": "BuyHumanPopup", "fields": {
        "buyButton": "#Buy:Button", "buyButtonLocalize": "#Buy/Label:Text",
        "deactivateInInstagramItemObjects": ["#Buy/Coin", "#Price"],
        "nextButton": "#Next:Button", "nextText": "#Next/Label:Text", "nextTextAnimationInfo": {"duration": 0.5},
        "delayForShow": 1.5, "priseText": "#Price/Amount:Text", "plashkaObject": "#Price",
        "buyTextLocalize": "#Title:Text", "skinObject": "#Skin",
        "skinWindowDrawerPrefab": PREVIEW, "zestoShopSettings": SETTINGS,
        "idleEffectTransform": "#Skin", "coinIdleEffectTransform": "#Price"}}, [
        node("Title", [rect((900, 120), (0, 700)), text("BUY A NEW HERO!", 72)]),
        node("Skin", [rect((700, 700), (0, 200)), image("UI/Sprites/SkinFrame")], [preview((600, 600))]),
        node("Price", [rect((300, 100), (0, -200)), image("UI/Sprites/Plate", (0.16, 0.2, 0.36, 1))],
             [node("Amount", [rect((260, 90)), text("0", 60)])]),
        # The skip comes first in the tree: a scripted player taps the first button it finds.
        button("Next", "NO, THANKS", pos=(0, -620), sprite="UI/Sprites/ButtonClear"),
        button("Buy", "UNLOCK", pos=(0, -380), children=[node("Coin", [rect((80, 80), (-150, 0)), image("UI/Sprites/Coin")])]),
    ])


def challenge_popup():
    return popup("ChallengeWelcomePopup", "ChallengeWelcome", {"type": "ChallengeWelcomePopup", "fields": {
        "buyTextLocalize": "#Title:Text", "startButton": "#Start:Button", "closeButton": "#Close:Button",
        "challengeText": "#Challenge:Text", "persObjects": ["#Skin"], "coinObjects": ["#Coins"],
        "coinAmount": "#Coins/Amount:Text", "challengeReward": "Rewards/ChallengeReward",
        "skinWindowDrawerPrefab": PREVIEW, "zestoShopSettings": SETTINGS}}, [
        node("Title", [rect((720, 120), (0, 700)), text("WIN THIS NEW HERO!", 72)]),
        node("Challenge", [rect((800, 100), (0, 560)), text("CHALLENGE {0}", 56)]),
        node("Skin", [rect((700, 700), (0, 150)), image("UI/Sprites/SkinFrame")], [preview((600, 600))]),
        node("Coins", [rect((400, 200), (0, 150)), image("UI/Sprites/Coins")],
             [node("Amount", [rect((400, 120), (0, -120)), text("0", 72)])], active=False),
        button("Start", "START", pos=(0, -380)),
        button("Close", "", size=(120, 120), pos=(440, 700), sprite="UI/Sprites/Close"),
    ])


def rate_popup():
    return popup("RateUsPopup", "RateUs", {"type": "RateUsPopup", "fields": {
        "laterButton": "#Later:Button", "rateButton": "#Rate:Button", "idleEffectTransform": "#Stars",
        "supportSettings": "Settings/SupportSettings"}}, [
        node("Title", [rect((900, 200), (0, 500)), text("DO YOU LIKE ZESTO RUN?", 64)]),
        node("Stars", [rect((420, 420), (0, 110)), image("UI/Sprites/Stars")]),
        button("Later", "LATER", pos=(0, -420), sprite="UI/Sprites/ButtonClear"),
        button("Rate", "RATE", pos=(0, -200)),
    ])


def daily_tile(i):
    x = (i % 3 - 1) * 320
    y = 400 - (i // 3) * 360
    b = f"#Days/Day{i + 1}"  # references are paths from the popup's root
    return node(f"Day{i + 1}", [rect((300, 340), (x, y)), {"type": "DailyPopupObject", "fields": {
        "dayText": b + "/Day:Text", "plashkaImage": b + ":Image",
        "plashkaNormalSprite": "UI/Sprites/DayPlate", "plashkaCurrentSprite": "UI/Sprites/DayPlateToday",
        "selectedImage": b + "/Selected:Image", "completedImage": b + "/Completed:Image",
        "ballPrize": b + "/Ball", "ballImage": b + "/Ball/Icon:Image", "humanPrize": b + "/Human", "humanImage": b + "/Human/Icon:Image",
        "giftPrize": b + "/Gift", "coinPrize": b + "/Coins", "coinText": b + "/Coins/Amount:Text",
        "dailyReward": "Rewards/DailyReward", "collectEffectTransform": b + "/Coins", "skinEffectTransform": b + "/Human",
        "collectSkinTime": 2, "coinAnimationInfo": coin_flight(b + "/Coins")}}, image("UI/Sprites/DayPlate")], [
        node("Selected", [rect((300, 340)), image("UI/Sprites/DaySelected")]),
        node("Day", [rect((240, 52), (0, 108)), text("DAY 1", 40, wrap=False)]),
        node("Completed", [rect((120, 120), (0, -40)), image("UI/Sprites/Check")]),
        node("Ball", [rect((200, 200))], [node("Icon", [rect((200, 200)), image("")])], active=False),
        node("Human", [rect((200, 200))], [node("Icon", [rect((200, 200)), image("")])], active=False),
        node("Gift", [rect((200, 200)), image("UI/Sprites/Gift")], active=False),
        node("Coins", [rect((200, 200)), image("UI/Sprites/Coins")],
             [node("Amount", [rect((200, 56), (0, -110)), text("0", 40, wrap=False)])], active=False),
    ])


def daily_popup():
    return popup("DailyPopup", "Daily", {"type": "DailyPopup", "fields": {
        "dailyPopupObjects": [f"#Days/Day{i + 1}:DailyPopupObject" for i in range(9)], "claimButton": "#Claim:Button"}}, [
        node("Title", [rect((900, 120), (0, 780)), text("DAILY REWARD", 72)]),
        node("Days", [rect((1000, 1100), (0, 0))], [daily_tile(i) for i in range(9)]),
        button("Claim", "CLAIM", pos=(0, -720)),
    ])


def mission_row(i):
    b = f"#Missions/Mission{i + 1}"
    return node(f"Mission{i + 1}", [rect((960, 220), (0, 420 - i * 260)), image("UI/Sprites/MissionPlate"), {"type": "UiMissionPanel", "fields": {
        "coinAnimationInfo": coin_flight(b + "/Reward"), "missionButton": b + "/Collect:Button", "missionText": b + "/Text:Text",
        "rewardText": b + "/Reward/Amount:Text", "progressImage": b + "/Progress/Fill:Image",
        "completeMissionImage": b + "/Done", "progressBar": b + "/Progress"}}], [
        node("Text", [rect((600, 80), (-120, 50)), text("", 44)]),
        node("Reward", [rect((160, 80), (360, 50)), image("UI/Sprites/Coin")], [node("Amount", [rect((140, 70)), text("0", 44, wrap=False)])]),
        node("Progress", [rect((600, 50), (-120, -50)), image("UI/Sprites/BarBack")],
             [node("Fill", [rect((600, 50)), image("UI/Sprites/BarFill", extra={"type": "Filled", "fillAmount": 0})])]),
        node("Done", [rect((120, 120), (-420, 0)), image("UI/Sprites/Check")], active=False),
        button("Collect", "COLLECT", size=(260, 100), pos=(330, -50)),
    ])


def mission_popup():
    return popup("MissionPopup", "Mission", {"type": "MissionPopup", "fields": {
        "closeButton": "#Close:Button", "prizeButton": "#Gift/Open:Button",
        "uiMissionPanels": [f"#Missions/Mission{i + 1}:UiMissionPanel" for i in range(3)],
        "completedMissionsStages": [f"#Gift/Stages/Stage{i + 1}:MissionStageElement" for i in range(3)],
        "simpleUiElements": ["#Gift/Plain"], "specialEventUiElements": ["#Gift/Special"],
        "skinImage": "#Gift/Special/Skin:Image", "lostDaysText": "#Gift/Special/Days:Text",
        "lostHoursText": "#Gift/Special/Hours:Text"}}, [
        node("Title", [rect((700, 110), (0, 730)), text("MISSIONS", 72)]),
        node("Missions", [rect((1000, 900), (0, 120))], [mission_row(i) for i in range(3)]),
        node("Gift", [rect((1000, 500), (0, -500))], [
            node("Stages", [rect((600, 100), (0, 150))], [
                node(f"Stage{i + 1}", [rect((160, 60), ((i - 1) * 200, 0)), {"type": "MissionStageElement", "fields": {
                    "animationTime": 0.25, "stageImage": f"#Gift/Stages/Stage{i + 1}/Fill:Image"}}],
                     [node("Fill", [rect((160, 60)), image("UI/Sprites/StageFill")])]) for i in range(3)]),
            node("Plain", [rect((300, 300), (0, -60)), image("UI/Sprites/Gift")]),
            node("Special", [rect((300, 300), (0, -60))], [
                node("Skin", [rect((300, 300)), image("")]),
                node("Days", [rect((140, 60), (-80, -180)), text("0", 40)]),
                node("Hours", [rect((140, 60), (80, -180)), text("0", 40)])], active=False),
            button("Open", "OPEN", size=(300, 110), pos=(0, -200)),
        ]),
        button("Close", "", size=(120, 120), pos=(440, 730), sprite="UI/Sprites/Close"),
    ])


def setting_button(name, kind, pos, sprite=None, extra=None):
    return node(name, [rect((140, 140), pos), image("UI/Sprites/SettingBack", (1, 1, 1, 0), raycast=True), {"type": "Button", "enabled": False},
                       {"type": "ButtonTaptic"}, {"type": "SettingButton", "fields": {
                           "settingsButtonType": kind, "buttonBackImage": f"#{name}:Image", "buttonInsideImage": f"#{name}/Inside:Image",
                           "settingAnim1": {"duration": 0.2}}}] + (extra or []),
                [node("Inside", [rect((100, 100)), image("UI/Sprites/" + (sprite or kind), (1, 1, 1, 0))])])


def privacy_button(pos):
    # Opens the privacy-settings window; it hides itself until the player has accepted the policy.
    return setting_button("Privacy", "GDPR", pos, sprite="Privacy",
                          extra=[{"type": "GDPRSettingsButton", "fields": {"m_gdprButton": "#Privacy:Button"}}])


def menu_screen():
    return node("MenuScreen", [full_screen(), {"type": "MenuScreen", "fields": {
        "screenType": "Menu", "isNeedDisableTouchOnShow": True, "isNeedDisableTouchOnHide": True,
        "shopButton": "#Shop:Button", "missionsButton": "#Missions:Button", "challengeButton": "#Challenge:Button",
        "settingsButton": "#Settings:Button", "vibroButton": "#Vibro:Button", "soundButton": "#Sound:Button",
        "messageButton": "#Message:Button",
        "settingsImage": "#Settings:Image", "settingsInSprite": "UI/Sprites/SettingsIn", "settingsOutSprite": "UI/Sprites/SettingsOut",
        "vibroImage": "#Vibro/Inside:Image", "vibroOnSprite": "UI/Sprites/VibroOn", "vibroOffSprite": "UI/Sprites/VibroOff",
        "soundImage": "#Sound/Inside:Image", "soundOnSprite": "UI/Sprites/SoundOn", "soundOffSprite": "UI/Sprites/SoundOff",
        "NewAvailableForPurchase": "#Shop/Badge", "alertForMissionObject": "#Missions/Badge",
        "challengeNotificationImage": "#Challenge/Badge", "challengeReward": "Rewards/ChallengeReward",
        "minLevelsForStartChallenges": 4,
        "settingButtons": ["#Vibro:SettingButton", "#Sound:SettingButton", "#Message:SettingButton", "#Privacy:SettingButton"],
        "offset2": [0, 160], "animtime": 0.1}}], [
        button("Shop", "SHOP", size=(200, 200), pos=(-400, -700), children=[node("Badge", [rect((60, 60), (80, 80)), image("UI/Sprites/Badge")], active=False)]),
        button("Missions", "MISSIONS", size=(200, 200), pos=(400, -700), children=[node("Badge", [rect((60, 60), (80, 80)), image("UI/Sprites/Badge")], active=False)]),
        button("Challenge", "CHALLENGE", size=(200, 200), pos=(400, -450), children=[node("Badge", [rect((60, 60), (80, 80)), image("UI/Sprites/Badge")], active=False)]),
        # Folded, each waits where it fans out to, a step of offset2 apart below the settings
        # button, so none lies over the settings button or another even before the first fan-out.
        setting_button("Vibro", "Vibro", (-440, 480)),
        setting_button("Sound", "Sound", (-440, 320)),
        setting_button("Message", "Message", (-440, 160)),
        privacy_button((-440, 0)),
        # Last, so that the folded buttons under it never take its clicks.
        button("Settings", "", size=(140, 140), pos=(-440, 640), sprite="UI/Sprites/SettingsOut"),
    ])


def shop_tab(name, label, x):
    path = "#View/Tabs/" + name
    return node(name, [rect((400, 130), (x, 0)), image("UI/Sprites/TabOff", raycast=True), {"type": "Button"}, {"type": "ButtonTaptic"},
                       {"type": "ChooseShopButton", "fields": {"button": path + ":Button", "image": path + ":Image",
                                                               "activeButtonSprite": "UI/Sprites/TabOn", "defaultButtonSpite": "UI/Sprites/TabOff",
                                                               "activeYPosition": 10, "defaultYPosition": 0, "animationInfo": {"duration": 0.15}}}],
                [node("Label", [rect((360, 110)), text(label, 52, wrap=False)])])


def shop_window():
    # Laid out top to bottom in the 1080 x 1920 reference: back and coins, the preview, the tabs,
    # the category, a page of 3 x 3 tiles with its dots, and the row of buttons at the bottom.
    def plain_button(name, label, pos, ads=False):
        extra = [{"type": "AdsButton", "fields": {"textOnButton": f"#View/{name}/Label:Text"}}] if ads else []
        return button(name, label, size=(380, 130), pos=pos, extra=extra)
    bottom = -880
    return node("ShopWindow", [full_screen(), {"type": "ShopWindow", "fields": {
        "screenType": "Shop", "isNeedDisableTouchOnShow": True, "isNeedDisableTouchOnHide": True,
        "backButton": "#Back:Button",
        "openEffectTransform": "#View/Preview", "challengeReward": "Rewards/ChallengeReward", "reward": "Rewards/DailyReward",
        "humanShopButton": "#View/Tabs/Humans:ChooseShopButton", "ballShopButton": "#View/Tabs/Balls:ChooseShopButton",
        "categoryPriority": [0, 1, 2, 3],  # coins, videos, keys, legendary
        "shopPanelPrefab": "UI/Shop/ShopPanel", "shopPanelParentTransform": "#View/Pager/View/Content",
        "BuyCoins": "#View/BuyCoins:Button", "CoinsUnlockSkin": "#View/CoinsUnlock:Button",
        "AdUnlockSkin": "#View/AdUnlock:Button", "FollowInstagramUnlockButton": "#View/Follow:Button",
        "KeysUnlockSkin": "#View/Keys:KeysView", "CompleteNChallengeText": "#View/ChallengeText:Text",
        "PlayNDaysText": "#View/DaysText:Text", "CategoryGuide": "#View/Guide",
        "skinWindowDrawerPrefab": PREVIEW, "_pager": "#View/Pager:SwipeControllerV",
        "CategoryLabel": "#View/Category/Label:Text", "CategoryImage": "#View/Category:Image",
        "CategoryColor": [[0.98, 0.78, 0.2, 1], [0.4, 0.75, 1, 1], [0.75, 0.5, 1, 1], [1, 0.45, 0.3, 1]],
        "AnimationDuarion": 0.3, "animationInfo": {"duration": 0.2},
        "ShopInventoryView": "#View", "zestoShopSettings": SETTINGS, "centerTransform": "#View/Center"}}], [
        # The level and its bars stay hidden behind the shop.
        backdrop((0.13, 0.16, 0.3, 1)),
        node("View", [rect((1080, 1920))], [
            node("Preview", [rect((460, 460), (0, 570)), {"type": "RawImage", "fields": {"texture": "UI/SkinPreview", "raycastTarget": False}}]),
            node("Tabs", [rect((840, 130), (0, 275))], [shop_tab("Humans", "HEROES", -215), shop_tab("Balls", "BALLS", 215)]),
            node("Category", [rect((600, 80), (0, 170)), image("UI/Sprites/CategoryPlate")], [node("Label", [rect((560, 70)), text("", 48, wrap=False)])]),
            # The page dots sit between the tiles and the buttons.
            {"name": "Pager", "template": "UI/Shop/ShopPager", "overrides": {"#:RectTransform": {"anchoredPosition": [0, -300]},
                                                                              "#Dots:RectTransform": {"anchoredPosition": [0, -475]}}},
            plain_button("BuyCoins", "+COINS", (-220, bottom), ads=True),
            plain_button("CoinsUnlock", "UNLOCK", (220, bottom)),
            plain_button("AdUnlock", "RANDOM", (0, bottom), ads=True),
            plain_button("Follow", "FOLLOW", (220, bottom)),
            {"name": "Keys", "template": "UI/Shop/KeysView", "overrides": {"#:RectTransform": {"anchoredPosition": [0, bottom]}}},
            node("ChallengeText", [rect((800, 90), (0, bottom)), text("", 44)], active=False),
            node("DaysText", [rect((800, 90), (0, bottom)), text("", 44)], active=False),
            node("Guide", [rect((400, 160), (0, -300)), image("UI/Sprites/SwipeGuide")], active=False),
            node("Center", [rect((10, 10), (0, bottom))]),
        ]),
        # Last: above the view, clear of the coin bar on the right.
        button("Back", "BACK", size=(200, 110), pos=(-400, 860), sprite="UI/Sprites/Back", font=48),
    ])


def shop_panel():
    # One page: nine tiles of 270 in rows of three, 20 apart, leaving room below for the page dots
    # inside the pager's mask.
    return node("ShopPanel", [rect((900, 900)), {"type": "ShopPanel", "fields": {
        "elementTemplate": "UI/Shop/ShopListElement", "elementsParentTransform": "#Tiles", "maxElementsCount": 9}}], [
        node("Tiles", [rect((900, 900)), {"type": "GridLayoutGroup", "fields": {
            "cellSize": [270, 270], "spacing": 20, "constraintCount": 3, "paddingLeft": 25, "paddingTop": 20}}])])


def write(folder, name, tree):
    path = os.path.join(ROOT, folder)
    os.makedirs(path, exist_ok=True)
    with open(os.path.join(path, name + ".prefab"), "w") as f:
        json.dump(tree, f, indent=2)
        f.write("\n")
    print(f"UI/{folder}/{name}.prefab")


def main():
    write("Popups", "PrizePopup", prize_popup())
    write("Popups", "BuyHumanPopup", buy_human_popup())
    write("Popups", "ChallengeWelcomePopup", challenge_popup())
    write("Popups", "RateUsPopup", rate_popup())
    write("Popups", "DailyPopup", daily_popup())
    write("Popups", "MissionPopup", mission_popup())
    write("Screens", "Menu", menu_screen())
    write("Screens", "Shop", shop_window())
    write("Shop", "ShopPanel", shop_panel())


if __name__ == "__main__":
    main()
