#!/usr/bin/env python3
"""Lays the economy screens out in the game scene: the skins screen and its cells, the heads and weapons windows
with the heads sold for coins, the elements screen, the new-skin screen, the treasure screen with its crates, the
buttons and badges of the start screen and the treasure keys. The objects are put in place by name, so running it
again replaces them; the pictures come from dress_skins.py. Run it from the repository root:

    python3 tools/lay_economy_ui.py
"""
import json
import os

import dress_creature

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
SCENE = "scenes/game.scene.json"
ECONOMY = "sprites/economy"
AD_SETTINGS = {"asset": "data/ad_settings.asset.json"}

WHITE = [1, 1, 1, 1]
INK = [0.12, 0.13, 0.2, 1]
PANEL = [0.97, 0.95, 1.0, 1]
PANEL_EDGE = [0.45, 0.33, 0.85, 1]
CELL = [0.88, 0.86, 0.97, 1]
WORN = [1.0, 0.82, 0.3, 1]
GREEN = [0.3, 0.78, 0.4, 1]
RED = [0.93, 0.33, 0.42, 1]
GOLD = [1.0, 0.8, 0.2, 1]
GREY = [0.55, 0.55, 0.6, 1]
# Heads 2, 4 and 6 are sold for coins; the treasure never grants them.
HEAD_PRICES = {2: 300, 4: 500, 6: 800}
WEAPON_NAMES = ["空手", "机枪", "喷火器", "冲击枪", "火箭筒"]
HEAD_NAMES = ["光头", "派对帽", "礼帽", "鸭舌帽", "王冠", "嫩芽", "冰盔", "维京角", "光环"]


def sprite(name):
    return {"asset": f"{ECONOMY}/{name}.asset.json"}


def ui(name, anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), components=(), children=(), active=True, oid=None,
       stretch=None, pivot=(0.5, 0.5)):
    """A UI object; `stretch` = (anchor min, anchor max) fills that part of the parent instead of a fixed size."""
    if stretch:
        transform = {"_anchorMin": list(stretch[0]), "_anchorMax": list(stretch[1]), "_sizeDelta": list(size),
                     "_anchoredPosition": list(pos)}
    else:
        transform = {"_anchorMin": list(anchor), "_anchorMax": list(anchor), "_pivot": list(pivot),
                     "_anchoredPosition": list(pos), "_sizeDelta": list(size)}
    node = {"name": name, "transformType": "Engine::RectTransform", "transform": transform,
            "components": list(components), "children": list(children)}
    if not active:
        node["active"] = False
    if oid:
        node["id"] = oid
    return node


def image(colour=WHITE, picture=None, cid=None, raycast=True, enabled=True):
    fields = {"_color": colour}
    if picture:
        fields["_sprite"] = picture
    if not raycast:
        fields["_raycastTarget"] = False
    c = {"type": "Engine::Image", "fields": fields}
    if not enabled:
        c["enabled"] = False
    if cid:
        c["id"] = cid
    return c


def text(value, size=48, colour=WHITE, cid=None, align="MiddleCenter"):
    c = {"type": "Engine::Text", "fields": {"_text": value, "_fontSize": size, "_alignment": align, "_color": colour,
                                            "_raycastTarget": False}}
    if cid:
        c["id"] = cid
    return c


def button(cid=None, calls=()):
    c = {"type": "Engine::Button"}
    if calls:
        c["fields"] = {"_onClick": [{"target": {"ref": t}, "method": m} for t, m in calls]}
    if cid:
        c["id"] = cid
    return c


def ad_button(placement, cid=None, active=True):
    c = {"type": "SDK::Ads::RewardedAdButton", "fields": {"_settings": AD_SETTINGS, "_placement": placement,
                                                           "_isActive": active}}
    if cid:
        c["id"] = cid
    return c


def label(name, value, anchor, pos, size, font=44, colour=WHITE, cid=None, active=True):
    return ui(name, anchor, pos, size, [text(value, font, colour, cid)], active=active)


def screen(name, oid, children, extra=(), backdrop=(0, 0, 0, 0.6), framework=True):
    """A full-canvas screen of the screen framework, faded in and out. Without `framework` the screen's own component
    shows and hides its object. A framework screen starts inactive: its view refreshes (and marks what it shows as
    seen) only when it is opened."""
    managed = [
        {"type": "Engine::CanvasGroup"},
        {"type": "Corvane::UI::Screens::GameScreen", "id": oid + "Screen", "fields": {"_closeOnStart": True}},
        {"type": "Corvane::UI::Animations::ScreenCanvasGroupAlphaAnimation", "fields": {
            "_openData": {"Duration": 0.25, "Ease": 5}, "_closeData": {"Duration": 0.2, "Ease": 4},
            "_closedState": 0.0}}] if framework else []
    return ui(name, stretch=((0, 0), (1, 1)), size=(0, 0), oid=oid, active=not framework, components=[
        *managed, image(list(backdrop)), *extra], children=[
        ui("Safe Area", stretch=((0, 0), (1, 1)), size=(0, 0),
           components=[{"type": "Corvane::UIScalingToolkit::SafeAreaRect"}], children=children)])


def panel(title, close_target, children, size=(1000, 1560), close_method="Close"):
    return ui("Panel", pos=(0, -20), size=size, components=[image(PANEL_EDGE)], children=[
        ui("Inner", stretch=((0, 0), (1, 1)), size=(-24, -24), components=[image(PANEL)]),
        label("Title", title, (0.5, 1), (0, -80), (800, 110), 72, INK),
        ui("Close Button", (1, 1), (-70, -70), (110, 110), [image(RED), button(calls=[(close_target, close_method)])],
           [label("Cross", "×", (0.5, 0.5), (0, 4), (110, 110), 72)]),
        *children])


def coins_ad_button(name, placement, calls, display_id, extra=()):
    return ui(name, (0.5, 0), (0, 110), (560, 140), [image(GREEN), button(calls=calls), ad_button(placement), *extra],
              [label("Caption", "看广告", (0.5, 0.5), (-110, 0), (260, 120), 48),
               ui("Coin", (0.5, 0.5), (70, 0), (90, 90), [image(WHITE, sprite("money"), raycast=False)]),
               label("Amount", "+150", (0.5, 0.5), (190, 0), (180, 120), 52, cid=display_id)])


# [SECTION] Skins

def skin_cell_template():
    """One skin cell: backgrounds, the picture or its placeholder, the ad counter, the price and the level."""
    return {"objects": [ui("Skin Cell", size=(220, 260), components=[
        button(), ad_button("skin"),
        {"type": "Core::Skins::SkinsScreenViewCell", "fields": {
            "_activeBackground": {"ref": "cellWorn"}, "_background": {"ref": "cellNormal"},
            "_icon": {"ref": "cellIcon"}, "_questionMark": {"ref": "cellPlaceholder"},
            "_showAdIcon": {"ref": "cellAdMark"}, "_buyPanel": {"ref": "cellBuyPanel"},
            "_priceDisplay": {"ref": "cellPriceText"}, "_priceImage": {"ref": "cellPriceImage"},
            "_buyButton": {"ref": "cellBuyButton"}, "_priceImageLocked": GREY, "_priceImageActive": GOLD,
            "_counterAdShowPanel": {"ref": "cellCounterPanel"}, "_counterAdShowDisplay": {"ref": "cellCounterText"},
            "_counterLevelPanel": {"ref": "cellLevelPanel"}, "_counterLevelDisplay": {"ref": "cellLevelText"}}}],
        children=[
            ui("Normal", stretch=((0, 0), (1, 1)), size=(0, 0), components=[image(CELL, cid="cellNormal")]),
            ui("Worn", stretch=((0, 0), (1, 1)), size=(0, 0), components=[image(WORN, cid="cellWorn", enabled=False)]),
            ui("Icon", pos=(0, 20), size=(180, 180), components=[image(WHITE, cid="cellIcon", raycast=False)]),
            ui("Placeholder", pos=(0, 20), size=(180, 180),
               components=[image(WHITE, sprite("skin_locked"), cid="cellPlaceholder", raycast=False, enabled=False)]),
            ui("Ad Mark", (1, 1), (-34, -34), (60, 60), [image(WHITE, sprite("ad_mark"), raycast=False)],
               oid="cellAdMark"),
            ui("Counter", (0.5, 0), (0, 30), (140, 50), [image(INK, raycast=False)],
               [label("Count", "0/3", (0.5, 0.5), (0, 0), (140, 50), 36, cid="cellCounterText")],
               oid="cellCounterPanel", active=False),
            ui("Level", (0.5, 0), (0, 30), (180, 50), [image(INK, raycast=False)],
               [label("Number", "等级 1", (0.5, 0.5), (0, 0), (180, 50), 34, cid="cellLevelText")],
               oid="cellLevelPanel", active=False),
            ui("Buy", (0.5, 0), (0, 30), (180, 60), [], [
                ui("Price Button", stretch=((0, 0), (1, 1)), size=(0, 0),
                   components=[image(GREY, cid="cellPriceImage"), button(cid="cellBuyButton")]),
                ui("Coin", (0, 0.5), (28, 0), (44, 44), [image(WHITE, sprite("money"), raycast=False)]),
                label("Price", "300", (0.5, 0.5), (20, 0), (120, 60), 38, INK, cid="cellPriceText")],
               oid="cellBuyPanel", active=False),
        ])]}


def skins_screen():
    cells = ui("Cells", (0.5, 1), (0, -170), (960, 1100), pivot=(0.5, 1), components=[
        {"type": "Engine::GridLayoutGroup", "fields": {"_cellSize": [220, 260], "_spacing": [26, 24], "_columns": 4}}],
        oid="skinsCells")
    return screen("Skins Screen", "skinsScreen", [panel("皮肤", "skinsScreenScreen", [
        cells,
        label("Play To Unlock", "通关解锁更多皮肤", (0.5, 0), (0, 240), (900, 70), 40, INK, cid="skinsHint"),
        coins_ad_button("Coins Button", "skins_coins", [], "skinsCoinsText", extra=[
            {"type": "Core::Skins::ShowAdButtonSkinsScreen", "fields": {"_skinsScreenView": {"ref": "skinsView"}}}]),
    ])], extra=[{"type": "Core::Skins::SkinsScreenView", "id": "skinsView", "fields": {
        "_cellTemplate": {"asset": "templates/ui/skin_cell.template.json"}, "_cellsRoot": {"ref": "skinsCells"},
        "_playToUnlockText": {"ref": "skinsHint"}, "_uICoinManager": {"ref": "uiCoinManager"},
        "_coinManager": {"ref": "coinManager"}, "_coins": 150, "_coinsDisplay": {"ref": "skinsCoinsText"}}}])


def new_skin_screen():
    return screen("New Skin Screen", "newSkinScreen", [
        ui("Burst", pos=(0, 200), size=(1000, 1000),
           components=[image(WHITE, sprite("burst"), cid="newSkinBurst", raycast=False)]),
        ui("Icon", pos=(0, 200), size=(620, 620), components=[image(WHITE, cid="newSkinIcon", raycast=False)]),
        label("Title", "新皮肤!", (0.5, 1), (0, -260), (900, 140), 96),
        ui("Claim Button", (0.5, 0), (0, 460), (620, 170),
           [image(GREEN), button(cid="newSkinClaimUiButton"), ad_button("unlock_skin"),
            {"type": "Core::Skins::NewSkinClaimButton", "fields": {"_showingAnimationDuration": 0.4}}],
           [label("Caption", "▶ 领取", (0.5, 0.5), (0, 0), (600, 160), 64)]),
        ui("Decline", (0.5, 0), (0, 260), (400, 100),
           [image([0.1, 0.1, 0.15, 0.35]), button(calls=[("newSkinScreenComponent", "CloseScreen")])],
           [label("Caption", "不用了", (0.5, 0.5), (0, 0), (400, 100), 44, [0.85, 0.85, 0.9, 1])]),
    ], extra=[
        {"type": "Core::Skins::NewSkinShower", "fields": {"_icon": {"ref": "newSkinIcon"},
                                                          "_animatedBackground": {"ref": "newSkinBurst"},
                                                          "_fullCircleTimeToAnimate": 6.0}},
        {"type": "Core::Skins::NewSkinScreen", "id": "newSkinScreenComponent",
         "fields": {"claimButton": {"ref": "newSkinClaimUiButton"}}}], backdrop=(0.1, 0.08, 0.25, 0.92),
        framework=False)


# [SECTION] Heads and weapons

def item_cell(kind, index, icon, caption):
    prefix = f"{kind}Cell{index}"
    return ui(f"Cell {index}", size=(260, 300), components=[
        image(CELL), button(cid=prefix + "Button"),
        {"type": "Core::Items::ItemCell", "id": prefix, "fields": {
            "_btn": {"ref": prefix + "Button"}, "index": index, "_icon": {"ref": prefix + "Icon"},
            "_questionMark": {"ref": prefix + "Question"}, "_showAdImage": {"ref": prefix + "Ad"},
            "_activeOutline": {"ref": prefix + "Worn"}}}], children=[
        ui("Worn", stretch=((0, 0), (1, 1)), size=(0, 0), components=[image(WORN, cid=prefix + "Worn", raycast=False)]),
        ui("Face", stretch=((0, 0), (1, 1)), size=(-20, -20), components=[image(CELL, raycast=False)]),
        ui("Icon", pos=(0, 25), size=(200, 200), components=[image(WHITE, sprite(icon), cid=prefix + "Icon",
                                                                   raycast=False)]),
        question_mark((0, 25), prefix + "Question"),
        ui("Ad", (1, 1), (-34, -34), (56, 56), [image(WHITE, sprite("ad_mark"), cid=prefix + "Ad", raycast=False)]),
        label("Name", caption, (0.5, 0), (0, 38), (250, 56), 34, INK)])


def question_mark(pos, cid):
    return ui("Question", pos=pos, size=(130, 130), components=[image(WHITE, sprite("question"), cid=cid,
                                                                      raycast=False)])


def purchased_goods(index, price):
    prefix = f"buyHead{index}"
    return ui(f"Buy Head {index}", (0.5, 0), (0, 96), (200, 64), [
        image(GREY, cid=prefix + "PriceImage"), button(cid=prefix + "Button"),
        {"type": "Core::Items::PurchasedGoods", "fields": {
            "_headsWindow": {"ref": "headsWindowComponent"}, "_priceDisplay": {"ref": prefix + "Price"},
            "_priceImage": {"ref": prefix + "PriceImage"}, "_price": price, "_index": index,
            "_priceImageLocked": GREY, "_priceImageActive": GOLD, "_buyButton": {"ref": prefix + "Button"}}}], [
        ui("Coin", (0, 0.5), (30, 0), (46, 46), [image(WHITE, sprite("money"), raycast=False)]),
        label("Price", str(price), (0.5, 0.5), (20, 0), (130, 64), 38, INK, cid=prefix + "Price")])


def item_window(kind, title, count, icons, captions, item_class, goods=()):
    cells = [item_cell(kind, i, icons[i], captions[i]) for i in range(count)]
    for index, price in goods:
        cells[index]["children"].append(purchased_goods(index, price))
    oid = f"{kind}Window"
    return ui(title, stretch=((0, 0), (1, 1)), size=(0, 0), oid=oid, active=False, components=[
        image([0, 0, 0, 0.6]),
        {"type": "Core::Items::ItemSelectorWindow", "id": oid + "Component", "fields": {
            "_itemClass": item_class, "_itemCells": [{"ref": f"{kind}Cell{i}"} for i in range(count)],
            "_uICoinManager": {"ref": "uiCoinManager"}, "_coinManager": {"ref": "coinManager"}, "_coins": 150,
            "_purchasedGoods": [{"ref": f"buyHead{i}Component"} for i, _ in goods],
            "_coinsDisplay": {"ref": f"{kind}CoinsText"}}}], children=[
        ui("Safe Area", stretch=((0, 0), (1, 1)), size=(0, 0),
           components=[{"type": "Corvane::UIScalingToolkit::SafeAreaRect"}], children=[
            panel(title_text(kind), oid + "Component", [
                ui("Cells", (0.5, 1), (0, -170), (960, 1000), pivot=(0.5, 1), components=[
                    {"type": "Engine::GridLayoutGroup", "fields": {"_cellSize": [260, 300], "_spacing": [40, 30],
                                                                   "_columns": 3}}], children=cells),
                coins_ad_button("Coins Button", f"{kind}_coins", [(oid + "Component", "ShowRewardedAd")],
                                f"{kind}CoinsText"),
            ], close_method="CloseWindow")])])


def title_text(kind):
    return "帽子" if kind == "heads" else "武器"


def fix_goods_ids(window):
    """The heads window lists its coin heads by their component ids."""
    def walk(node):
        for c in node.get("components", []):
            if c["type"] == "Core::Items::PurchasedGoods":
                c["id"] = f"buyHead{c['fields']['_index']}Component"
        for child in node.get("children", []):
            walk(child)
    walk(window)
    return window


# [SECTION] Elements

def element_cell_template():
    return {"objects": [ui("Element Cell", size=(200, 240), components=[
        {"type": "Core::ElementsUnlocking::ElementsScreenViewCell", "fields": {
            "_background": {"ref": "elementBackground"}, "_icon": {"ref": "elementIcon"},
            "_questionMark": {"ref": "elementQuestion"}, "_fill": {"ref": "elementFill"}}}], children=[
        ui("Frame", stretch=((0, 0), (1, 1)), size=(0, 0), components=[image(CELL, raycast=False)]),
        ui("Background", stretch=((0, 0), (1, 1)), size=(-16, -16),
           components=[image([0.8, 0.78, 0.95, 1], cid="elementBackground", raycast=False)]),
        ui("Icon", pos=(0, 20), size=(150, 150), components=[image(WHITE, cid="elementIcon", raycast=False)]),
        question_mark((0, 20), "elementQuestion"),
        ui("Progress", (0.5, 0), (0, 30), (160, 24), [{"type": "Engine::Slider", "id": "elementFill"}], [
            ui("Track", stretch=((0, 0), (1, 1)), size=(0, 0), components=[image(INK, raycast=False)]),
            ui("Fill", stretch=((0, 0), (1, 1)), size=(-6, -6), components=[filled_image(GOLD)])],
           active=False)])]}


def filled_image(colour, cid=None):
    """An image that shows a share of itself from the left (fill amount 0 to 1)."""
    c = image(colour, cid=cid, raycast=False)
    c["fields"].update({"_type": "Filled", "_fillMethod": "Horizontal", "_fillAmount": 0.0})
    return c


def elements_screen():
    cells = ui("Cells", (0.5, 1), (0, -170), (960, 900), pivot=(0.5, 1), components=[
        {"type": "Engine::GridLayoutGroup", "fields": {"_cellSize": [200, 240], "_spacing": [30, 30], "_columns": 4}}],
        oid="elementsCells")
    return screen("Elements Screen", "elementsScreen", [panel("元素", "elementsScreenScreen", [
        cells, label("Play To Unlock", "通关解锁更多元素", (0.5, 0), (0, 200), (900, 70), 40, INK, cid="elementsHint")],
        size=(1000, 1300))], extra=[{"type": "Core::ElementsUnlocking::ElementsScreenView", "fields": {
            "_cellTemplate": {"asset": "templates/ui/element_cell.template.json"},
            "_cellsRoot": {"ref": "elementsCells"}, "_playToUnlockText": {"ref": "elementsHint"}}}])


def element_progress(node):
    """The level complete screen's way to the next element: the element's shadow, the bar and its percentage."""
    node["components"] = [
        {"type": "Core::ElementsUnlocking::NewElementDisposer",
         "fields": {"_elementsUnlockingSequence": {"asset": "data/elements_unlocking_sequence.asset.json"}}},
        {"type": "Core::ElementsUnlocking::ElementProgressBar", "fields": {
            "_fill": {"ref": "elementProgressFill"}, "_progressNumberShower": {"ref": "elementProgressText"},
            "_fillingTime": 0.4}},
        {"type": "Core::ElementsUnlocking::ElementProgress", "fields": {
            "_unlockingElementIcon": {"ref": "elementProgressIcon"}, "_newElementFX": {"ref": "elementProgressFX"}}}]
    fill = filled_image(GOLD, "elementProgressFill")
    node["children"] = [
        ui("Burst", (0, 0.5), (110, 0), (260, 260), [image(WHITE, sprite("burst"), raycast=False)],
           oid="elementProgressFX", active=False),
        ui("Icon", (0, 0.5), (110, 0), (190, 190), [image(WHITE, cid="elementProgressIcon", raycast=False)]),
        ui("Bar", (0, 0.5), (500, 0), (520, 70), [image(INK, raycast=False)], [
            ui("Fill", stretch=((0, 0), (1, 1)), size=(-12, -12), components=[fill])]),
        label("Percent", "0%", (0, 0.5), (500, 0), (520, 70), 44, cid="elementProgressText"),
        label("Caption", "新元素", (0, 0.5), (500, 70), (520, 60), 38)]


# [SECTION] Treasure

def treasure_screen():
    crates = []
    for i in range(9):
        p = f"crate{i}"
        crates.append(ui(f"Crate {i + 1}", size=(260, 260), components=[
            image([1, 1, 1, 0.01]), button(cid=p + "Button"),
            {"type": "Core::Treasure::TreasureCell", "id": p, "fields": {
                "_treasureIcon": {"ref": p + "Closed"}, "_rewardRoot": {"ref": p + "Reward"},
                "_rewardIcon": {"ref": p + "RewardIcon"}, "_button": {"ref": p + "Button"}}}], children=[
            ui("Closed", size=(230, 230), components=[image(WHITE, sprite("crate_closed"), raycast=False)], oid=p + "Closed"),
            ui("Reward", size=(200, 200), components=[image(WHITE, cid=p + "RewardIcon", raycast=False)],
               oid=p + "Reward", active=False)]))
    keys = [ui(f"Key {i + 1}", (0.5, 0.5), (-180 + 180 * i, -380), (150, 150),
               [image(WHITE, sprite("key"), raycast=False)], oid=f"treasureKey{i}") for i in range(3)]
    picks = [ui(f"Pick {i + 1}", (0.5, 1), (-120 + 120 * i, -250), (100, 100),
                [image(WHITE, sprite("key"), raycast=False)], oid=f"treasurePick{i}") for i in range(3)]
    first = ui("Keys Panel", stretch=((0, 0), (1, 1)), size=(0, 0), components=[
        {"type": "Engine::CanvasGroup", "id": "treasureKeysGroup"}], children=[
        label("Title", "宝箱", (0.5, 1), (0, -200), (900, 140), 96),
        ui("Chest", pos=(0, 120), size=(600, 600), oid="treasureChest", children=[
            ui("Glow", size=(900, 900), components=[image(WHITE, sprite("burst"), raycast=False)], oid="treasureGlow",
               active=False),
            ui("Closed", size=(560, 560), components=[image(WHITE, sprite("crate_closed"), raycast=False)],
               oid="treasureChestClosed"),
            ui("Opened", size=(560, 560), components=[image(WHITE, sprite("crate_opened"), raycast=False)],
               oid="treasureChestOpened", active=False)]),
        *keys,
        ui("Open Button", (0.5, 0), (0, 300), (560, 160), [image(GREEN), button(
            calls=[("treasureScreenComponent", "PlayOpenCrateAnim")])],
           [label("Caption", "打开", (0.5, 0.5), (0, 0), (540, 150), 64)], oid="treasureOpen", active=False),
        ui("Continue Button", (0.5, 0), (0, 300), (560, 160), [image(PANEL_EDGE), button(
            calls=[("treasureScreenComponent", "CloseWindow")])],
           [label("Caption", "继续", (0.5, 0.5), (0, 0), (540, 150), 64)], oid="treasureContinue")])
    second = ui("Crates Panel", stretch=((0, 0), (1, 1)), size=(0, 0), active=False, components=[
        {"type": "Engine::CanvasGroup", "id": "treasureCratesGroup"}], children=[
        label("Title", "选择宝箱", (0.5, 1), (0, -140), (900, 120), 80),
        *picks,
        ui("Crates", (0.5, 1), (0, -400), (900, 900), pivot=(0.5, 1), components=[
            {"type": "Engine::GridLayoutGroup", "fields": {"_cellSize": [260, 260], "_spacing": [40, 40],
                                                           "_columns": 3}}], children=crates),
        ui("One More", (0.5, 0), (0, 300), (620, 160), [image(GREEN), button(
            calls=[("treasureScreenComponent", "OnClickAddKey")]), ad_button("add_more_keys")],
           [label("Caption", "▶ 再开三个", (0.5, 0.5), (0, 0), (600, 150), 60)], oid="treasureOneMore", active=False),
        ui("Continue Button", (0.5, 0), (0, 120), (560, 140), [image(PANEL_EDGE), button(
            calls=[("treasureScreenComponent", "CloseWindow")])],
           [label("Caption", "继续", (0.5, 0.5), (0, 0), (540, 130), 60)], oid="treasureContinueAfter", active=False)])
    head_icons = [sprite(f"head_{i}") for i in range(len(dress_creature.HEADS))]
    weapon_icons = [sprite(f"weapon_{i}") for i in range(5)]
    return ui("Treasure Screen", stretch=((0, 0), (1, 1)), size=(0, 0), active=False, oid="treasureScreen", components=[
        image([0.1, 0.08, 0.25, 0.95]),
        {"type": "Core::Treasure::TreasureScreen", "id": "treasureScreenComponent", "fields": {
            "_weaponIcons": weapon_icons, "_headIcons": head_icons, "_moneyIcon": sprite("money"),
            "_superMoneyIcon": sprite("super_money"), "_treasureCells": [{"ref": f"crate{i}"} for i in range(9)],
            "_openCrateButton": {"ref": "treasureOpen"}, "_continueButton": {"ref": "treasureContinue"},
            "_askOneMoreKey": {"ref": "treasureOneMore"}, "_continueAddKeyButton": {"ref": "treasureContinueAfter"},
            "_showKeysWindow": {"ref": "treasureKeysGroup"}, "_chooseCratesWindow": {"ref": "treasureCratesGroup"},
            "_crateRoot": {"ref": "treasureChest"}, "_crateOpened": {"ref": "treasureChestOpened"},
            "_crateClosed": {"ref": "treasureChestClosed"}, "_mainRotatedFX": {"ref": "treasureGlow"},
            "_keyIcons": [{"ref": f"treasureKey{i}"} for i in range(3)],
            "_keysLeft": [{"ref": f"treasurePick{i}"} for i in range(3)]}}], children=[
        ui("Safe Area", stretch=((0, 0), (1, 1)), size=(0, 0),
           components=[{"type": "Corvane::UIScalingToolkit::SafeAreaRect"}], children=[first, second])])


# [SECTION] The start screen's buttons, badges and keys

def badge(component, cid):
    return ui("Badge", (1, 1), (-16, -16), (48, 48), [image(RED, cid=cid, raycast=False, enabled=False),
                                                      {"type": component, "fields": {"_notification": {"ref": cid}}}])


def side_button(name, y, caption, colour, calls, badge_node, side=1):
    """A square button by the screen's edge (`side` 1 right, 0 left), `y` canvas units up from the bottom. The
    buttons keep clear of the band around 800 where a first touch, starting the run, usually lands."""
    return ui(name, (side, 0), (-110 if side else 110, y), (160, 160), [image(colour), button(calls=calls)],
              [label("Caption", caption, (0.5, 0.5), (0, 0), (160, 160), 36), badge_node])


def start_screen_buttons():
    return [
        side_button("Heads Button", 1000, "帽子", [0.95, 0.55, 0.25, 1], [("headsWindowComponent", "OpenWindow")],
                    badge("Core::Items::HatNotification", "hatBadge")),
        side_button("Weapons Button", 1180, "武器", [0.35, 0.55, 0.9, 1], [("weaponsWindowComponent", "OpenWindow")],
                    badge("Core::Items::WeaponNotification", "weaponBadge")),
        side_button("Elements Button", 1000, "元素", [0.3, 0.72, 0.55, 1], [("elementsScreenScreen", "Open")],
                    badge("Core::ElementsUnlocking::ElementsScreenNotification", "elementsBadge"), side=0),
        ui("Treasure Keys", (0, 1), (150, -260), (260, 80), [], [
            ui(f"Key {i + 1}", (0, 0.5), (40 + 85 * i, 0), (76, 76), [image(WHITE, sprite("key"), raycast=False)],
               oid=f"startKey{i}", active=False) for i in range(3)]),
    ]


def find(node, name):
    if node.get("name") == name:
        return node
    for child in node.get("children", []):
        found = find(child, name)
        if found:
            return found
    return None


def find_in(scene, name):
    for root in scene["objects"]:
        found = find(root, name)
        if found:
            return found
    raise SystemExit(f"{SCENE}: no object named '{name}'")


def put(parent, node):
    """Replaces the child of the same name, or appends."""
    children = parent.setdefault("children", [])
    for i, child in enumerate(children):
        if child["name"] == node["name"]:
            children[i] = node
            return
    children.append(node)


def component(node, type_name):
    return next(c for c in node["components"] if c["type"] == type_name)


def write_json(relative, document):
    with open(os.path.join(ROOT, relative), "w", encoding="utf-8") as f:
        json.dump(document, f, indent=2, ensure_ascii=False)
        f.write("\n")


def main():
    write_json("templates/ui/skin_cell.template.json", skin_cell_template())
    write_json("templates/ui/element_cell.template.json", element_cell_template())
    with open(os.path.join(ROOT, SCENE), encoding="utf-8") as f:
        scene = json.load(f)

    component(find_in(scene, "Functionality"), "Core::FunctionalitySwitcher")["fields"]["_hasSkinsFunctionality"] = True
    component(find_in(scene, "Coins"), "Core::Coins::CoinManager")["id"] = "coinManager"
    component(find_in(scene, "Coin Overlay"), "Core::Coins::UICoinManager")["id"] = "uiCoinManager"
    put(find_in(scene, "Scene Container"), {"name": "Game Composition Root",
                                            "components": [{"type": "DI::GameCompositionRoot"}]})

    canvas = find_in(scene, "Game Canvas")
    heads = fix_goods_ids(item_window("heads", "Heads Window", len(dress_creature.HEADS),
                                      [f"head_{i}" for i in range(len(dress_creature.HEADS))],
                                      HEAD_NAMES, "Heads", sorted(HEAD_PRICES.items())))
    weapons = item_window("weapons", "Weapons Window", 5, [f"weapon_{i}" for i in range(5)], WEAPON_NAMES, "Weapons")
    for node in (skins_screen(), heads, weapons, elements_screen(), new_skin_screen(), treasure_screen()):
        put(canvas, node)
    complete = find_in(scene, "Level Complete Screen")
    element_progress(find(complete, "Element Progress"))
    component(complete, "Core::UI::LevelComplete::LevelCompleteScreen")["fields"]["_treasureScreen"] = {
        "ref": "treasureScreen"}

    start = find(find_in(scene, "Level Start Screen"), "Safe Area")
    skins_button = find(start, "Skins Button")
    component(skins_button, "Engine::Button")["fields"] = {"_onClick": [{"target": {"ref": "skinsScreenScreen"},
                                                                          "method": "Open"}]}
    put(skins_button, badge("Core::Skins::SkinsScreenNotification", "skinsBadge"))
    for node in start_screen_buttons():
        put(start, node)
    # The handler stays active all level (the keys on the track look it up); its icons sit on the start screen.
    put(find_in(scene, "Game UI"), {"name": "Treasure Keys Handler", "components": [
        {"type": "Core::Treasure::TreasureKeysHandler", "fields": {
            "keysToOpenTreasure": 3, "_keyIcons": [{"ref": f"startKey{i}"} for i in range(3)]}}]})
    write_json(SCENE, scene)


if __name__ == "__main__":
    main()
