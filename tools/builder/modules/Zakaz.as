// A hold key equal to the one before it is folded into the key before that
// one: a track ends on its last value without repeating it, or a linear
// step before it would run on for the repeat's length.
//
// The order card "interfaces.zakaz" and every piece hosted on it. The card
// is laid out from its top middle: the portrait on the left, the title and
// the hearts on the right, the icon place on the header, the list panel
// below the card, shown while the card is expanded and opened by the
// "_list" element's zoom over "_scrollup".

void Zakaz_AddTextures(CResourceReader@ r)
{
    r.AddTexture("interfaces.zakaz_parts");  // 512 x 256
}

void Zakaz_AddSpriteInfos(CResourceReader@ r)
{
    r.AddHGESpriteInfo("interfaces.zakaz_body", TEX_INTERFACES_ZAKAZ_PARTS, 0, 0, 128, 64);
    r.AddHGESpriteInfo("interfaces.zakaz_header", TEX_INTERFACES_ZAKAZ_PARTS, 128, 0, 128, 16);
    r.AddHGESpriteInfo("interfaces.zakaz_plate", TEX_INTERFACES_ZAKAZ_PARTS, 0, 160, 76, 35);
    r.AddHGESpriteInfo("interfaces.zakaz_panel", TEX_INTERFACES_ZAKAZ_PARTS, 384, 0, 128, 208);
    r.AddHGESpriteInfo("interfaces.heart", TEX_INTERFACES_ZAKAZ_PARTS, 128, 16, 12, 12);
    r.AddHGESpriteInfo("interfaces.heart_silver", TEX_INTERFACES_ZAKAZ_PARTS, 140, 16, 12, 12);
    r.AddHGESpriteInfo("interfaces.heart_gold", TEX_INTERFACES_ZAKAZ_PARTS, 152, 16, 12, 12);
    r.AddHGESpriteInfo("interfaces.zakaz_dot", TEX_INTERFACES_ZAKAZ_PARTS, 164, 16, 2, 2);
    r.AddHGESpriteInfo("interfaces.ramka_1", TEX_INTERFACES_ZAKAZ_PARTS, 128, 32, 48, 48);
    r.AddHGESpriteInfo("interfaces.zakaz_fon", TEX_INTERFACES_ZAKAZ_PARTS, 176, 32, 48, 48);
    r.AddHGESpriteInfo("interfaces.red_blink", TEX_INTERFACES_ZAKAZ_PARTS, 224, 32, 24, 24);
    r.AddHGESpriteInfo("interfaces.icon_ring", TEX_INTERFACES_ZAKAZ_PARTS, 248, 32, 32, 32);
    r.AddHGESpriteInfo("interfaces.icon_fill", TEX_INTERFACES_ZAKAZ_PARTS, 280, 32, 32, 32);
    r.AddHGESpriteInfo("interfaces.zakladka", TEX_INTERFACES_ZAKAZ_PARTS, 0, 64, 40, 14);
    r.AddHGESpriteInfo("interfaces.stroke", TEX_INTERFACES_ZAKAZ_PARTS, 150, 85, 120, 1);
    r.AddHGESpriteInfo("interfaces.delivery_face", TEX_INTERFACES_ZAKAZ_PARTS, 0, 80, 72, 18);
    r.AddHGESpriteInfo("interfaces.delivery_off", TEX_INTERFACES_ZAKAZ_PARTS, 72, 80, 72, 18);
    r.AddHGESpriteInfo("interfaces.gold_many", TEX_INTERFACES_ZAKAZ_PARTS, 272, 80, 16, 16);
    r.AddHGESpriteInfo("interfaces.icon_tomato", TEX_INTERFACES_ZAKAZ_PARTS, 0, 112, 32, 32);
    r.AddHGESpriteInfo("interfaces.icon_lettuce", TEX_INTERFACES_ZAKAZ_PARTS, 32, 112, 32, 32);
    r.AddHGESpriteInfo("interfaces.icon_bread", TEX_INTERFACES_ZAKAZ_PARTS, 64, 112, 32, 32);
    r.AddHGESpriteInfo("interfaces.icon_cheese", TEX_INTERFACES_ZAKAZ_PARTS, 96, 112, 32, 32);
    r.AddHGESpriteInfo("interfaces.icon_stove", TEX_INTERFACES_ZAKAZ_PARTS, 128, 112, 32, 32);
    r.AddHGESpriteInfo("interfaces.icon_oven", TEX_INTERFACES_ZAKAZ_PARTS, 160, 112, 32, 32);
}

void Zakaz_AddTextStyles(CResourceReader@ r)
{
    // The title is squeezed to 70 of its font's pixels: drawn at the font's
    // own size, that is 70 pixels on the card.
    r.AddTextInfo("interfaces.zakaz_title", FONT_SMALL, 0, 0, 0x20, TEXT_ZAKAZ_BLANK);
    r.AddTextInfo("interfaces.zakaz_item", FONT_MAIN, 0, 0, 0x20, TEXT_ZAKAZ_BLANK);
    r.AddTextInfo("interfaces.zakaz_centre", FONT_MAIN, 0, 0, 0x21, TEXT_ZAKAZ_BLANK);
    r.AddTextInfo("interfaces.zakaz_button", FONT_MAIN, 0, 0, 0x21, TEXT_ITEM_ITEM_DELIVERY);
}

void Zakaz_Fill(CResourceReader@ r)
{
    r.CreateModule("interfaces");

    // A heart of the patience bar: resting, lost, blinking.
    r.CreateAnimationData("heart");
    r.AddNamedPart("_idle", 0, 1000, 0);
    r.AddNamedPart("_hide", 1000, 1300, 1);
    r.AddNamedPart("_blink", 1300, 1700, 1);
    r.CreateSpriteObjectData("heart");
    r.AddSpriteIDResource(SPR_INTERFACES_HEART, 1700);
    r.AddHotspot(5000, 5000, 0, 1700);
    r.AddLayer(1, 1700);
    r.AddZoom(85, 85, 0, 1700);
    r.AddOpaque(255, 0, 1000);
    r.AddOpaque(255, 1, 300);
    r.AddOpaque(0, 0, 0);
    r.AddOpaque(255, 1, 200);
    r.AddOpaque(60, 1, 200);
    r.AddOpaque(255, 0, 0);

    // A heart of the patience bar: resting, lost, blinking.
    r.CreateAnimationData("heart_silver");
    r.AddNamedPart("_idle", 0, 1000, 0);
    r.AddNamedPart("_hide", 1000, 1300, 1);
    r.AddNamedPart("_blink", 1300, 1700, 1);
    r.CreateSpriteObjectData("heart");
    r.AddSpriteIDResource(SPR_INTERFACES_HEART_SILVER, 1700);
    r.AddHotspot(5000, 5000, 0, 1700);
    r.AddLayer(1, 1700);
    r.AddZoom(85, 85, 0, 1700);
    r.AddOpaque(255, 0, 1000);
    r.AddOpaque(255, 1, 300);
    r.AddOpaque(0, 0, 0);
    r.AddOpaque(255, 1, 200);
    r.AddOpaque(60, 1, 200);
    r.AddOpaque(255, 0, 0);

    // A heart of the patience bar: resting, lost, blinking.
    r.CreateAnimationData("heart_gold");
    r.AddNamedPart("_idle", 0, 1000, 0);
    r.AddNamedPart("_hide", 1000, 1300, 1);
    r.AddNamedPart("_blink", 1300, 1700, 1);
    r.CreateSpriteObjectData("heart");
    r.AddSpriteIDResource(SPR_INTERFACES_HEART_GOLD, 1700);
    r.AddHotspot(5000, 5000, 0, 1700);
    r.AddLayer(1, 1700);
    r.AddZoom(85, 85, 0, 1700);
    r.AddOpaque(255, 0, 1000);
    r.AddOpaque(255, 1, 300);
    r.AddOpaque(0, 0, 0);
    r.AddOpaque(255, 1, 200);
    r.AddOpaque(60, 1, 200);
    r.AddOpaque(255, 0, 0);

    // Seven hearts in a row, 10 px apart: the row fits between the portrait
    // and the card's right edge.
    r.CreateAnimationData("progres");
    r.AddNamedPart("_idle", 0, 1000, 0);
    r.CreateSpriteObjectData("_heart_0");
    r.AddSpriteIDResource(SPR_INTERFACES_ZAKAZ_DOT, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(1, 1000);
    r.AddOffset(-30, 0, 0, 1000);
    r.AddSubstAnimation("interfaces", "heart");
    r.CreateSpriteObjectData("_heart_1");
    r.AddSpriteIDResource(SPR_INTERFACES_ZAKAZ_DOT, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(1, 1000);
    r.AddOffset(-20, 0, 0, 1000);
    r.AddSubstAnimation("interfaces", "heart");
    r.CreateSpriteObjectData("_heart_2");
    r.AddSpriteIDResource(SPR_INTERFACES_ZAKAZ_DOT, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(1, 1000);
    r.AddOffset(-10, 0, 0, 1000);
    r.AddSubstAnimation("interfaces", "heart");
    r.CreateSpriteObjectData("_heart_3");
    r.AddSpriteIDResource(SPR_INTERFACES_ZAKAZ_DOT, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(1, 1000);
    r.AddOffset(0, 0, 0, 1000);
    r.AddSubstAnimation("interfaces", "heart");
    r.CreateSpriteObjectData("_heart_4");
    r.AddSpriteIDResource(SPR_INTERFACES_ZAKAZ_DOT, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(1, 1000);
    r.AddOffset(10, 0, 0, 1000);
    r.AddSubstAnimation("interfaces", "heart");
    r.CreateSpriteObjectData("_heart_5");
    r.AddSpriteIDResource(SPR_INTERFACES_ZAKAZ_DOT, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(1, 1000);
    r.AddOffset(20, 0, 0, 1000);
    r.AddSubstAnimation("interfaces", "heart");
    r.CreateSpriteObjectData("_heart_6");
    r.AddSpriteIDResource(SPR_INTERFACES_ZAKAZ_DOT, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(1, 1000);
    r.AddOffset(30, 0, 0, 1000);
    r.AddSubstAnimation("interfaces", "heart");

    // Seven hearts in a row, 10 px apart: the row fits between the portrait
    // and the card's right edge.
    r.CreateAnimationData("progres_silver");
    r.AddNamedPart("_idle", 0, 1000, 0);
    r.CreateSpriteObjectData("_heart_0");
    r.AddSpriteIDResource(SPR_INTERFACES_ZAKAZ_DOT, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(1, 1000);
    r.AddOffset(-30, 0, 0, 1000);
    r.AddSubstAnimation("interfaces", "heart_silver");
    r.CreateSpriteObjectData("_heart_1");
    r.AddSpriteIDResource(SPR_INTERFACES_ZAKAZ_DOT, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(1, 1000);
    r.AddOffset(-20, 0, 0, 1000);
    r.AddSubstAnimation("interfaces", "heart_silver");
    r.CreateSpriteObjectData("_heart_2");
    r.AddSpriteIDResource(SPR_INTERFACES_ZAKAZ_DOT, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(1, 1000);
    r.AddOffset(-10, 0, 0, 1000);
    r.AddSubstAnimation("interfaces", "heart_silver");
    r.CreateSpriteObjectData("_heart_3");
    r.AddSpriteIDResource(SPR_INTERFACES_ZAKAZ_DOT, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(1, 1000);
    r.AddOffset(0, 0, 0, 1000);
    r.AddSubstAnimation("interfaces", "heart_silver");
    r.CreateSpriteObjectData("_heart_4");
    r.AddSpriteIDResource(SPR_INTERFACES_ZAKAZ_DOT, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(1, 1000);
    r.AddOffset(10, 0, 0, 1000);
    r.AddSubstAnimation("interfaces", "heart_silver");
    r.CreateSpriteObjectData("_heart_5");
    r.AddSpriteIDResource(SPR_INTERFACES_ZAKAZ_DOT, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(1, 1000);
    r.AddOffset(20, 0, 0, 1000);
    r.AddSubstAnimation("interfaces", "heart_silver");
    r.CreateSpriteObjectData("_heart_6");
    r.AddSpriteIDResource(SPR_INTERFACES_ZAKAZ_DOT, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(1, 1000);
    r.AddOffset(30, 0, 0, 1000);
    r.AddSubstAnimation("interfaces", "heart_silver");

    // Seven hearts in a row, 10 px apart: the row fits between the portrait
    // and the card's right edge.
    r.CreateAnimationData("progres_gold");
    r.AddNamedPart("_idle", 0, 1000, 0);
    r.CreateSpriteObjectData("_heart_0");
    r.AddSpriteIDResource(SPR_INTERFACES_ZAKAZ_DOT, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(1, 1000);
    r.AddOffset(-30, 0, 0, 1000);
    r.AddSubstAnimation("interfaces", "heart_gold");
    r.CreateSpriteObjectData("_heart_1");
    r.AddSpriteIDResource(SPR_INTERFACES_ZAKAZ_DOT, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(1, 1000);
    r.AddOffset(-20, 0, 0, 1000);
    r.AddSubstAnimation("interfaces", "heart_gold");
    r.CreateSpriteObjectData("_heart_2");
    r.AddSpriteIDResource(SPR_INTERFACES_ZAKAZ_DOT, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(1, 1000);
    r.AddOffset(-10, 0, 0, 1000);
    r.AddSubstAnimation("interfaces", "heart_gold");
    r.CreateSpriteObjectData("_heart_3");
    r.AddSpriteIDResource(SPR_INTERFACES_ZAKAZ_DOT, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(1, 1000);
    r.AddOffset(0, 0, 0, 1000);
    r.AddSubstAnimation("interfaces", "heart_gold");
    r.CreateSpriteObjectData("_heart_4");
    r.AddSpriteIDResource(SPR_INTERFACES_ZAKAZ_DOT, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(1, 1000);
    r.AddOffset(10, 0, 0, 1000);
    r.AddSubstAnimation("interfaces", "heart_gold");
    r.CreateSpriteObjectData("_heart_5");
    r.AddSpriteIDResource(SPR_INTERFACES_ZAKAZ_DOT, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(1, 1000);
    r.AddOffset(20, 0, 0, 1000);
    r.AddSubstAnimation("interfaces", "heart_gold");
    r.CreateSpriteObjectData("_heart_6");
    r.AddSpriteIDResource(SPR_INTERFACES_ZAKAZ_DOT, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(1, 1000);
    r.AddOffset(30, 0, 0, 1000);
    r.AddSubstAnimation("interfaces", "heart_gold");

    // The frame of a special customer's portrait.
    r.CreateAnimationData("ramka_1");
    r.AddNamedPart("all", 0, 1000, 0);
    r.CreateSpriteObjectData("frame");
    r.AddSpriteIDResource(SPR_INTERFACES_RAMKA_1, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(2, 1000);

    // The unhappy customer's background behind the portrait.
    r.CreateAnimationData("zakaz_fon");
    r.AddNamedPart("_show", 0, 400, 1);
    r.CreateSpriteObjectData("fon");
    r.AddSpriteIDResource(SPR_INTERFACES_ZAKAZ_FON, 400);
    r.AddHotspot(5000, 5000, 0, 400);
    r.AddLayer(1, 400);
    r.AddOpaque(0, 1, 400);
    r.AddOpaque(255, 0, 0);

    // The recipe's name on the card, of one or two lines between the
    // header and the hearts, at its font's own size.
    r.CreateAnimationData("zakaz_text");
    r.AddNamedPart("all", 0, 1000, 0);
    r.CreateTextSpriteObjectData("_text");
    r.AddTextSpriteIDResource(STYLE_INTERFACES_ZAKAZ_TITLE, 1000);
    r.AddLayer(1, 1000);
    r.AddBlendMode(2, 1000);
    r.AddColor(255, 90, 50, 20, 0, 1000);

    // Out of patience: blinks until the customer leaves.
    r.CreateAnimationData("red_blink");
    r.AddNamedPart("all", 0, 600, 0);
    r.CreateSpriteObjectData("blink");
    r.AddSpriteIDResource(SPR_INTERFACES_RED_BLINK, 600);
    r.AddHotspot(5000, 5000, 0, 600);
    r.AddLayer(1, 600);
    r.AddOpaque(255, 1, 300);
    r.AddOpaque(40, 1, 300);
    r.AddOpaque(255, 0, 0);

    // The work indicator: its fill grows over "_show" as the device works.
    r.CreateAnimationData("icon_fon");
    r.AddNamedPart("_show", 0, 1000, 1);
    r.AddNamedPart("_hide", 1000, 1300, 1);
    r.AddNamedPart("_blink", 1300, 1700, 1);
    r.CreateSpriteObjectData("ring");
    r.AddSpriteIDResource(SPR_INTERFACES_ICON_RING, 1700);
    r.AddHotspot(5000, 5000, 0, 1700);
    r.AddLayer(1, 1700);
    r.AddOpaque(255, 0, 1000);
    r.AddOpaque(255, 1, 300);
    r.AddOpaque(0, 1, 400);
    r.AddOpaque(255, 0, 0);
    r.CreateSpriteObjectData("fill");
    r.AddSpriteIDResource(SPR_INTERFACES_ICON_FILL, 1700);
    r.AddHotspot(5000, 5000, 0, 1700);
    r.AddLayer(2, 1700);
    r.AddZoom(0, 0, 1, 1000);
    r.AddZoom(100, 100, 0, 700);
    r.CreateSpriteObjectData("_icon_place");
    r.AddSpriteIDResource(SPR_INTERFACES_ZAKAZ_DOT, 1700);
    r.AddHotspot(5000, 5000, 0, 1700);
    r.AddLayer(3, 1700);
    r.AddOffset(0, 0, 0, 1700);

    // A group tab: the group's number, struck through once the group is done.
    r.CreateAnimationData("zakladka");
    r.AddNamedPart("_idle", 0, 100, 0);
    r.AddNamedPart("_stroke", 100, 400, 1);
    r.AddNamedPart("_show", 400, 700, 1);
    r.CreateSpriteObjectData("tab");
    r.AddSpriteIDResource(SPR_INTERFACES_ZAKLADKA, 700);
    r.AddHotspot(0, 0, 0, 700);
    r.AddLayer(1, 700);
    // The number's line (26 px at 54 %) is as high as the tab.
    r.CreateTextSpriteObjectData("_text");
    r.AddTextSpriteIDResource(STYLE_INTERFACES_ZAKAZ_CENTRE, 700);
    r.AddLayer(2, 700);
    r.AddZoom(54, 54, 0, 700);
    r.AddOffset(20, 0, 0, 700);
    r.AddBlendMode(2, 700);
    r.AddColor(255, 90, 50, 20, 0, 700);
    // A line of one pixel through the number's middle.
    r.CreateSpriteObjectData("stroke");
    r.AddSpriteIDResource(SPR_INTERFACES_STROKE, 700);
    r.AddHotspot(0, 0, 0, 700);
    r.AddLayer(3, 700);
    r.AddOffset(0, 7, 0, 700);
    r.AddZoom(0, 100, 0, 100);
    r.AddZoom(0, 100, 1, 300);
    r.AddZoom(30, 100, 0, 300);

    // An item row: the ingredient's name first, struck through once it has arrived.
    r.CreateAnimationData("item");
    r.AddNamedPart("_idle", 0, 100, 0);
    r.AddNamedPart("_stroke", 100, 400, 1);
    r.AddNamedPart("_show", 400, 700, 1);
    r.CreateTextSpriteObjectData("_name");
    r.AddTextSpriteIDResource(STYLE_INTERFACES_ZAKAZ_ITEM, 700);
    r.AddLayer(1, 700);
    r.AddZoom(60, 60, 0, 700);
    // A line of one pixel through the middle of the small letters: the
    // name still reads once struck.
    r.CreateSpriteObjectData("stroke");
    r.AddSpriteIDResource(SPR_INTERFACES_STROKE, 700);
    r.AddHotspot(0, 0, 0, 700);
    r.AddLayer(2, 700);
    r.AddOffset(0, 9, 0, 700);
    r.AddZoom(0, 100, 0, 100);
    r.AddZoom(0, 100, 1, 300);
    r.AddZoom(100, 100, 0, 300);

    // The delivery row's button, veiled while disabled; it pulses once
    // everything has arrived.
    r.CreateAnimationData("item_delivery");
    r.AddNamedPart("_idle", 0, 100, 0);
    r.AddNamedPart("_show_button", 100, 500, 1);
    r.AddNamedPart("_show", 500, 800, 1);
    r.AddNamedPart("_disabled", 800, 900, 0);
    r.AddNamedPart("_up", 900, 1000, 0);
    r.AddNamedPart("_over", 1000, 1100, 0);
    r.AddNamedPart("_down", 1100, 1200, 0);
    r.AddNamedPart("_leave", 1200, 1300, 0);
    // The face is a little lower than its picture, so that it keeps clear
    // of the item row above it.
    r.CreateSpriteObjectData("face");
    r.AddSpriteIDResource(SPR_INTERFACES_DELIVERY_FACE, 1300);
    r.AddHotspot(5000, 5000, 0, 1300);
    r.AddLayer(1, 1300);
    r.AddZoom(100, 85, 0, 100);
    r.AddZoom(100, 85, 1, 200);
    r.AddZoom(115, 98, 1, 200);
    r.AddZoom(100, 85, 0, 500);
    r.AddZoom(108, 92, 0, 100);
    r.AddZoom(95, 81, 0, 100);
    r.AddZoom(100, 85, 0, 100);
    r.CreateSpriteObjectData("_veil");
    r.AddSpriteIDResource(SPR_INTERFACES_DELIVERY_OFF, 1300);
    r.AddHotspot(5000, 5000, 0, 1300);
    r.AddLayer(2, 1300);
    r.AddZoom(100, 85, 0, 1300);
    r.AddOpaque(0, 0, 800);
    r.AddOpaque(255, 0, 100);
    r.AddOpaque(0, 0, 400);
    r.CreateTextSpriteObjectData("_text");
    r.AddTextSpriteIDResource(STYLE_INTERFACES_ZAKAZ_BUTTON, 1300);
    r.AddLayer(3, 1300);
    r.AddZoom(58, 58, 0, 1300);
    r.AddOffset(0, -8, 0, 1300);

    // The payment: money and tips.
    r.CreateAnimationData("zakaz_many");
    r.AddNamedPart("_show", 0, 400, 1);
    r.CreateTextSpriteObjectData("_many");
    r.AddTextSpriteIDResource(STYLE_INTERFACES_ZAKAZ_CENTRE, 400);
    r.AddLayer(1, 400);
    r.AddZoom(70, 70, 0, 400);
    r.AddOffset(0, -6, 0, 400);
    r.AddBlendMode(2, 400);
    r.AddColor(255, 30, 120, 30, 0, 400);
    r.AddOpaque(0, 1, 400);
    r.AddOpaque(255, 0, 0);
    r.CreateTextSpriteObjectData("_tips");
    r.AddTextSpriteIDResource(STYLE_INTERFACES_ZAKAZ_CENTRE, 400);
    r.AddLayer(1, 400);
    r.AddZoom(70, 70, 0, 400);
    r.AddOffset(0, 8, 0, 400);
    r.AddBlendMode(2, 400);
    r.AddColor(255, 160, 70, 10, 0, 400);
    r.AddOpaque(0, 1, 400);
    r.AddOpaque(255, 0, 0);

    // The list panel: the rows, the dish and the payment.
    r.CreateAnimationData("zakaz_list");
    r.AddNamedPart("_idle", 0, 1000, 0);
    r.CreateSpriteObjectData("panel");
    r.AddSpriteIDResource(SPR_INTERFACES_ZAKAZ_PANEL, 1000);
    r.AddHotspot(5000, 0, 0, 1000);
    r.AddLayer(1, 1000);
    r.CreateSpriteObjectData("_item_place");
    r.AddSpriteIDResource(SPR_INTERFACES_ZAKAZ_DOT, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(2, 1000);
    r.AddOffset(-58, 8, 0, 1000);
    r.CreateSpriteObjectData("_recept_place");
    r.AddSpriteIDResource(SPR_INTERFACES_ZAKAZ_DOT, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(3, 1000);
    r.AddOffset(40, 180, 0, 1000);
    r.CreateSpriteObjectData("_many");
    r.AddSpriteIDResource(SPR_INTERFACES_ZAKAZ_DOT, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(3, 1000);
    r.AddOffset(-20, 180, 0, 1000);
    r.AddSubstAnimation("interfaces", "zakaz_many");

    // The coin of a payment, spinning.
    r.CreateAnimationData("gold_many");
    r.AddNamedPart("all", 0, 400, 1);
    r.CreateSpriteObjectData("coin");
    r.AddSpriteIDResource(SPR_INTERFACES_GOLD_MANY, 400);
    r.AddHotspot(5000, 5000, 0, 400);
    r.AddLayer(1, 400);
    r.AddZoom(100, 100, 1, 200);
    r.AddZoom(10, 100, 1, 200);
    r.AddZoom(100, 100, 0, 0);

    // The ingredients' and devices' icons.
    r.CreateAnimationData("icon_tomato");
    r.AddNamedPart("all", 0, 500, 1);
    r.CreateSpriteObjectData("icon");
    r.AddSpriteIDResource(SPR_INTERFACES_ICON_TOMATO, 500);
    r.AddHotspot(5000, 5000, 0, 500);
    r.AddLayer(1, 500);
    r.CreateAnimationData("icon_lettuce");
    r.AddNamedPart("all", 0, 500, 1);
    r.CreateSpriteObjectData("icon");
    r.AddSpriteIDResource(SPR_INTERFACES_ICON_LETTUCE, 500);
    r.AddHotspot(5000, 5000, 0, 500);
    r.AddLayer(1, 500);
    r.CreateAnimationData("icon_bread");
    r.AddNamedPart("all", 0, 500, 1);
    r.CreateSpriteObjectData("icon");
    r.AddSpriteIDResource(SPR_INTERFACES_ICON_BREAD, 500);
    r.AddHotspot(5000, 5000, 0, 500);
    r.AddLayer(1, 500);
    r.CreateAnimationData("icon_cheese");
    r.AddNamedPart("all", 0, 500, 1);
    r.CreateSpriteObjectData("icon");
    r.AddSpriteIDResource(SPR_INTERFACES_ICON_CHEESE, 500);
    r.AddHotspot(5000, 5000, 0, 500);
    r.AddLayer(1, 500);
    r.CreateAnimationData("icon_stove");
    r.AddNamedPart("all", 0, 500, 1);
    r.CreateSpriteObjectData("icon");
    r.AddSpriteIDResource(SPR_INTERFACES_ICON_STOVE, 500);
    r.AddHotspot(5000, 5000, 0, 500);
    r.AddLayer(1, 500);
    r.CreateAnimationData("icon_oven");
    r.AddNamedPart("all", 0, 500, 1);
    r.CreateSpriteObjectData("icon");
    r.AddSpriteIDResource(SPR_INTERFACES_ICON_OVEN, 500);
    r.AddHotspot(5000, 5000, 0, 500);
    r.AddLayer(1, 500);

    // The card: idle, opening, closing, and calling the player back.
    r.CreateAnimationData("zakaz");
    r.AddNamedPart("_idle", 0, 1000, 0);
    r.AddNamedPart("_scrollup", 1000, 1300, 1);
    r.AddNamedPart("_scrolldown", 1300, 1600, 1);
    r.AddNamedPart("_blink_2", 1600, 2000, 1);
    r.CreateSpriteObjectData("_list");
    r.AddSpriteIDResource(SPR_INTERFACES_ZAKAZ_DOT, 2000);
    r.AddHotspot(5000, 5000, 0, 2000);
    r.AddLayer(0, 2000);
    r.AddOffset(0, 60, 0, 2000);
    r.AddSubstAnimation("interfaces", "zakaz_list");
    r.AddZoom(100, 100, 0, 1000);
    r.AddZoom(100, 0, 1, 300);
    r.AddZoom(100, 100, 1, 300);
    r.AddZoom(100, 0, 0, 400);
    r.CreateSpriteObjectData("body");
    r.AddSpriteIDResource(SPR_INTERFACES_ZAKAZ_BODY, 2000);
    r.AddHotspot(5000, 0, 0, 2000);
    r.AddLayer(1, 2000);
    r.AddOpaque(255, 0, 1600);
    r.AddOpaque(255, 1, 200);
    r.AddOpaque(150, 1, 200);
    r.AddOpaque(255, 0, 0);
    r.CreateSpriteObjectData("_header");
    r.AddSpriteIDResource(SPR_INTERFACES_ZAKAZ_HEADER, 2000);
    r.AddHotspot(5000, 0, 0, 2000);
    r.AddLayer(2, 2000);
    // The name plate: the title's one or two lines, between the portrait
    // and the card's edge, from the header down to the hearts.
    r.CreateSpriteObjectData("plate");
    r.AddSpriteIDResource(SPR_INTERFACES_ZAKAZ_PLATE, 2000);
    r.AddHotspot(0, 0, 0, 2000);
    r.AddLayer(2, 2000);
    r.AddOffset(-15, 16, 0, 2000);
    r.AddOpaque(255, 0, 1600);
    r.AddOpaque(255, 1, 200);
    r.AddOpaque(150, 1, 200);
    r.AddOpaque(255, 0, 0);
    r.CreateSpriteObjectData("_fon");
    r.AddSpriteIDResource(SPR_INTERFACES_ZAKAZ_DOT, 2000);
    r.AddHotspot(5000, 5000, 0, 2000);
    r.AddLayer(2, 2000);
    r.AddOffset(-38, 32, 0, 2000);
    r.AddSubstAnimation("interfaces", "zakaz_fon");
    r.CreateSpriteObjectData("_pers_place");
    r.AddSpriteIDResource(SPR_INTERFACES_ZAKAZ_DOT, 2000);
    r.AddHotspot(5000, 5000, 0, 2000);
    r.AddLayer(3, 2000);
    r.AddOffset(-38, 32, 0, 2000);
    r.CreateSpriteObjectData("_recept_1");
    r.AddSpriteIDResource(SPR_INTERFACES_ZAKAZ_DOT, 2000);
    r.AddHotspot(5000, 5000, 0, 2000);
    r.AddLayer(4, 2000);
    // Just below the header: two lines of the title end above the hearts.
    r.AddOffset(-12, 17, 0, 2000);
    r.CreateSpriteObjectData("_recept_2");
    r.AddSpriteIDResource(SPR_INTERFACES_ZAKAZ_DOT, 2000);
    r.AddHotspot(5000, 5000, 0, 2000);
    r.AddLayer(4, 2000);
    r.AddOffset(-10, 24, 0, 2000);
    r.CreateSpriteObjectData("_recept_3");
    r.AddSpriteIDResource(SPR_INTERFACES_ZAKAZ_DOT, 2000);
    r.AddHotspot(5000, 5000, 0, 2000);
    r.AddLayer(4, 2000);
    r.AddOffset(-10, 34, 0, 2000);
    r.CreateSpriteObjectData("_status");
    r.AddSpriteIDResource(SPR_INTERFACES_ZAKAZ_DOT, 2000);
    r.AddHotspot(5000, 5000, 0, 2000);
    r.AddLayer(4, 2000);
    r.AddOffset(22, 56, 0, 2000);
    // The work indicator and the red blink, small on the header's right
    // end: over the title they would hide the end of the dish's name.
    r.CreateSpriteObjectData("_icon_place");
    r.AddSpriteIDResource(SPR_INTERFACES_ZAKAZ_DOT, 2000);
    r.AddHotspot(5000, 5000, 0, 2000);
    r.AddLayer(5, 2000);
    r.AddOffset(50, 8, 0, 2000);
    r.AddZoom(60, 60, 0, 2000);
}
