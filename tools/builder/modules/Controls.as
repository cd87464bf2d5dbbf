// The interface controls, one animation per kind, and a sampler layout that
// hosts one of each. A control named N lives in the layout part "_item_N";
// its looks are parts of the animation hosted there.
//
// Button: looks "_up", "_over", "_leave", "_down", "_disabled"; the face
// "_button_rect" is the clickable area, "_text" shows the text "item_N".
// Check box and radio option: "_checked", "_unchecked" and the same with
// "_over_" and "_disabled_" in front.
// Edit field: "_enabled", "_disabled"; the text "_text" and the blinking
// cursor hosted in "_item_cursor".
// List box: "_enabled", "_disabled"; five rows "_text_1" to "_text_5" of 30
// pixels, each hosting a row with "_selected" and "_unselected".
// Texts take their colour tracks through blend number 2 (colour times texel).
// Slider: its part "all" moves the knob hosted in "_cursor" from the
// minimum's place to the maximum's; "_progress" shows the value as a frame
// of its own "all". Its step buttons are layout parts of their own,
// "_item_N_up" (towards the minimum) and "_item_N_down".

void Controls_AddTextures(CResourceReader@ r)
{
    r.AddTexture("controls.button");     // 128 x 128: up, over, down, disabled
    r.AddTexture("controls.check");      // 256 x 64: check box looks above, radio looks below
    r.AddTexture("controls.field");      // 256 x 64: field, disabled field, cursor
    r.AddTexture("controls.list");       // 256 x 256: panel, disabled panel, row highlight
    r.AddTexture("controls.slider");     // 256 x 256: track, knobs, fill, scroll track, step face
}

void Controls_AddSpriteInfos(CResourceReader@ r)
{
    r.AddHGESpriteInfo("controls.button_up", TEX_CONTROLS_BUTTON, 0, 0, 128, 32);
    r.AddHGESpriteInfo("controls.button_over", TEX_CONTROLS_BUTTON, 0, 32, 128, 32);
    r.AddHGESpriteInfo("controls.button_down", TEX_CONTROLS_BUTTON, 0, 64, 128, 32);
    r.AddHGESpriteInfo("controls.button_disabled", TEX_CONTROLS_BUTTON, 0, 96, 128, 32);

    r.AddHGESpriteInfo("controls.check_unchecked", TEX_CONTROLS_CHECK, 0, 0, 32, 32);
    r.AddHGESpriteInfo("controls.check_checked", TEX_CONTROLS_CHECK, 32, 0, 32, 32);
    r.AddHGESpriteInfo("controls.check_over_unchecked", TEX_CONTROLS_CHECK, 64, 0, 32, 32);
    r.AddHGESpriteInfo("controls.check_over_checked", TEX_CONTROLS_CHECK, 96, 0, 32, 32);
    r.AddHGESpriteInfo("controls.check_disabled_unchecked", TEX_CONTROLS_CHECK, 128, 0, 32, 32);
    r.AddHGESpriteInfo("controls.check_disabled_checked", TEX_CONTROLS_CHECK, 160, 0, 32, 32);
    r.AddHGESpriteInfo("controls.radio_unchecked", TEX_CONTROLS_CHECK, 0, 32, 32, 32);
    r.AddHGESpriteInfo("controls.radio_checked", TEX_CONTROLS_CHECK, 32, 32, 32, 32);
    r.AddHGESpriteInfo("controls.radio_over_unchecked", TEX_CONTROLS_CHECK, 64, 32, 32, 32);
    r.AddHGESpriteInfo("controls.radio_over_checked", TEX_CONTROLS_CHECK, 96, 32, 32, 32);
    r.AddHGESpriteInfo("controls.radio_disabled_unchecked", TEX_CONTROLS_CHECK, 128, 32, 32, 32);
    r.AddHGESpriteInfo("controls.radio_disabled_checked", TEX_CONTROLS_CHECK, 160, 32, 32, 32);

    r.AddHGESpriteInfo("controls.field", TEX_CONTROLS_FIELD, 0, 0, 240, 32);
    r.AddHGESpriteInfo("controls.field_disabled", TEX_CONTROLS_FIELD, 0, 32, 240, 32);
    r.AddHGESpriteInfo("controls.cursor", TEX_CONTROLS_FIELD, 244, 4, 2, 22);

    r.AddHGESpriteInfo("controls.list", TEX_CONTROLS_LIST, 0, 0, 240, 150);
    r.AddHGESpriteInfo("controls.list_disabled", TEX_CONTROLS_LIST, 0, 150, 240, 64);
    r.AddHGESpriteInfo("controls.row", TEX_CONTROLS_LIST, 0, 224, 220, 28);

    r.AddHGESpriteInfo("controls.track", TEX_CONTROLS_SLIDER, 0, 0, 216, 12);
    r.AddHGESpriteInfo("controls.knob", TEX_CONTROLS_SLIDER, 0, 16, 16, 24);
    r.AddHGESpriteInfo("controls.knob_down", TEX_CONTROLS_SLIDER, 16, 16, 16, 24);
    r.AddHGESpriteInfo("controls.fill", TEX_CONTROLS_SLIDER, 0, 48, 200, 6);
    r.AddHGESpriteInfo("controls.scroll_track", TEX_CONTROLS_SLIDER, 240, 0, 12, 150);
    r.AddHGESpriteInfo("controls.scroll_knob", TEX_CONTROLS_SLIDER, 40, 16, 16, 24);
    r.AddHGESpriteInfo("controls.step", TEX_CONTROLS_SLIDER, 0, 64, 24, 24);
    r.AddHGESpriteInfo("controls.step_over", TEX_CONTROLS_SLIDER, 24, 64, 24, 24);
    r.AddHGESpriteInfo("controls.step_disabled", TEX_CONTROLS_SLIDER, 48, 64, 24, 24);
}

void Controls_AddTextStyles(CResourceReader@ r)
{
    r.AddTextInfo("controls.label", FONT_MAIN, 0, 0, 0x21, TEXT_CONTROLS_BLANK);
    r.AddTextInfo("controls.entry", FONT_MAIN, 0, 0, 0x20, TEXT_CONTROLS_BLANK);
}

void Controls_Fill(CResourceReader@ r)
{
    r.CreateModule("controls");

    // ---- button: a face centred on its part ----
    ButtonLooks(r, "button", 100, true);

    // ---- check box and radio option: a box with its label on the right ----
    CheckLooks(r, "check_box", SPR_CONTROLS_CHECK_UNCHECKED);
    CheckLooks(r, "radio_option", SPR_CONTROLS_RADIO_UNCHECKED);

    // ---- edit field ----
    r.CreateAnimationData("edit_cursor");
    r.AddNamedPart("all", 0, 1000, 0);
    r.CreateSpriteObjectData("bar");
    r.AddSpriteIDResource(SPR_CONTROLS_CURSOR, 1000);
    r.AddLayer(3, 1000);
    r.AddOpaque(255, 0, 500);
    r.AddOpaque(0, 0, 500);

    r.CreateAnimationData("edit");
    r.AddNamedPart("_enabled", 0, 100, 1);
    r.AddNamedPart("_disabled", 100, 200, 1);
    r.CreateSpriteObjectData("_button_rect");
    r.AddSpriteIDResource(SPR_CONTROLS_FIELD, 100);
    r.AddSpriteIDResource(SPR_CONTROLS_FIELD_DISABLED, 100);
    r.AddLayer(1, 200);
    r.CreateTextSpriteObjectData("_text");
    r.AddTextSpriteIDResource(STYLE_CONTROLS_ENTRY, 200);
    r.AddBlendMode(2, 200);
    r.AddOffset(8, 3, 0, 200);
    r.AddLayer(2, 200);
    r.AddColor(255, 40, 30, 20, 0, 200);
    r.CreateSpriteObjectData("_item_cursor");
    r.AddOffset(8, 5, 0, 200);
    r.AddSubstAnimation("controls", "edit_cursor");

    // ---- list box: five rows of 30 pixels ----
    r.CreateAnimationData("list_row");
    r.AddNamedPart("_unselected", 0, 100, 1);
    r.AddNamedPart("_selected", 100, 200, 1);
    r.CreateSpriteObjectData("highlight");
    r.AddSpriteIDResource(SPR_CONTROLS_ROW, 200);
    r.AddLayer(2, 200);
    r.AddOpaque(0, 0, 100);
    r.AddOpaque(255, 0, 100);
    r.CreateTextSpriteObjectData("_text");
    r.AddTextSpriteIDResource(STYLE_CONTROLS_ENTRY, 200);
    r.AddBlendMode(2, 200);
    r.AddOffset(10, 2, 0, 200);
    r.AddLayer(3, 200);
    r.AddColor(255, 60, 40, 20, 0, 100);
    r.AddColor(255, 255, 250, 230, 0, 100);

    r.CreateAnimationData("list_box");
    r.AddNamedPart("_enabled", 0, 100, 1);
    r.AddNamedPart("_disabled", 100, 200, 1);
    r.CreateSpriteObjectData("_button_rect");
    r.AddSpriteIDResource(SPR_CONTROLS_LIST, 200);
    r.AddLayer(1, 200);
    r.AddOpaque(255, 0, 100);
    r.AddOpaque(128, 0, 100);
    ListRow(r, "_text_1", 0);
    ListRow(r, "_text_2", 30);
    ListRow(r, "_text_3", 60);
    ListRow(r, "_text_4", 90);
    ListRow(r, "_text_5", 120);

    // ---- slider: a 200-pixel track from its part's origin to the right ----
    r.CreateAnimationData("slider_knob");
    r.AddNamedPart("_idle", 0, 100, 1);
    r.AddNamedPart("_down", 100, 200, 1);
    r.CreateSpriteObjectData("knob");
    r.AddSpriteIDResource(SPR_CONTROLS_KNOB, 100);
    r.AddSpriteIDResource(SPR_CONTROLS_KNOB_DOWN, 100);
    r.AddHotspot(5000, 5000, 0, 200);
    r.AddLayer(4, 200);

    r.CreateAnimationData("slider_progress");
    r.AddNamedPart("all", 0, 101, 1);
    r.CreateSpriteObjectData("fill");
    r.AddSpriteIDResource(SPR_CONTROLS_FILL, 101);
    r.AddLayer(2, 101);
    r.AddZoom(0, 100, 1, 100);
    r.AddZoom(100, 100, 0, 1);

    r.CreateAnimationData("slider");
    r.AddNamedPart("all", 0, 101, 1);
    r.CreateSpriteObjectData("_button_rect");
    r.AddSpriteIDResource(SPR_CONTROLS_TRACK, 101);
    r.AddOffset(-8, -6, 0, 101);
    r.AddLayer(1, 101);
    r.CreateSpriteObjectData("_cursor");
    r.AddOffset(0, 0, 1, 100);
    r.AddOffset(200, 0, 0, 1);
    r.AddSubstAnimation("controls", "slider_knob");
    r.CreateSpriteObjectData("_progress");
    r.AddOffset(0, -3, 0, 101);
    r.AddSubstAnimation("controls", "slider_progress");

    // The list box's scroll bar: the knob runs 126 pixels down.
    r.CreateAnimationData("scroll_knob");
    r.AddNamedPart("_idle", 0, 100, 1);
    r.AddNamedPart("_down", 100, 200, 1);
    r.CreateSpriteObjectData("knob");
    r.AddSpriteIDResource(SPR_CONTROLS_SCROLL_KNOB, 200);
    r.AddHotspot(5000, 0, 0, 200);
    r.AddLayer(4, 200);
    r.AddOpaque(220, 0, 100);
    r.AddOpaque(255, 0, 100);

    r.CreateAnimationData("scroll_slider");
    r.AddNamedPart("all", 0, 101, 1);
    r.CreateSpriteObjectData("_button_rect");
    r.AddSpriteIDResource(SPR_CONTROLS_SCROLL_TRACK, 101);
    r.AddOffset(-6, 0, 0, 101);
    r.AddLayer(1, 101);
    r.CreateSpriteObjectData("_cursor");
    r.AddOffset(0, 0, 1, 100);
    r.AddOffset(0, 126, 0, 1);
    r.AddSubstAnimation("controls", "scroll_knob");

    // A small button for the sliders' steps, with "-" or "+" as its text.
    r.CreateAnimationData("step_button");
    r.AddNamedPart("_up", 0, 100, 1);
    r.AddNamedPart("_over", 100, 200, 1);
    r.AddNamedPart("_leave", 200, 300, 1);
    r.AddNamedPart("_down", 300, 400, 1);
    r.AddNamedPart("_disabled", 400, 500, 1);
    r.CreateSpriteObjectData("_button_rect");
    r.AddSpriteIDResource(SPR_CONTROLS_STEP, 100);
    r.AddSpriteIDResource(SPR_CONTROLS_STEP_OVER, 100);
    r.AddSpriteIDResource(SPR_CONTROLS_STEP, 100);
    r.AddSpriteIDResource(SPR_CONTROLS_STEP_OVER, 100);
    r.AddSpriteIDResource(SPR_CONTROLS_STEP_DISABLED, 100);
    r.AddHotspot(5000, 5000, 0, 500);
    r.AddLayer(1, 500);
    r.CreateTextSpriteObjectData("_text");
    r.AddTextSpriteIDResource(STYLE_CONTROLS_LABEL, 500);
    r.AddBlendMode(2, 500);
    r.AddOffset(0, -13, 0, 500);
    r.AddLayer(2, 500);

    // ---- the sampler: one control of each kind ----
    r.CreateAnimationData("sampler");
    SamplerPart(r, "_item_controls_ok", "button", 0, -220);
    SamplerPart(r, "_item_controls_cursor", "check_box", -330, -150);
    SamplerPart(r, "_item_controls_name", "edit", -120, -166);
    SamplerPart(r, "_item_controls_players", "list_box", -330, -90);
    SamplerPart(r, "_item_controls_players_slider", "scroll_slider", -70, -90);
    SamplerPart(r, "_item_controls_players_slider_up", "step_button", -70, -106);
    SamplerPart(r, "_item_controls_players_slider_down", "step_button", -70, 76);
    SamplerPart(r, "_item_controls_volume", "slider", 40, 0);
    SamplerPart(r, "_item_controls_volume_up", "step_button", 10, 0);
    SamplerPart(r, "_item_controls_volume_down", "step_button", 270, 0);
    SamplerPart(r, "_item_controls_mode_radio_1", "radio_option", 40, 60);
    SamplerPart(r, "_item_controls_mode_radio_2", "radio_option", 40, 100);
    SamplerPart(r, "_item_controls_mode_radio_3", "radio_option", 40, 140);
}

// A button's looks, its label drawn at `textZoom` percent; a button that
// is not `shownDisabled` is invisible while disabled.
void ButtonLooks(CResourceReader@ r, const string &in name, int textZoom, bool shownDisabled)
{
    r.CreateAnimationData(name);
    r.AddNamedPart("_up", 0, 100, 1);
    r.AddNamedPart("_over", 100, 200, 1);
    r.AddNamedPart("_leave", 200, 400, 1);
    r.AddNamedPart("_down", 400, 500, 1);
    r.AddNamedPart("_disabled", 500, 600, 1);
    r.CreateSpriteObjectData("_button_rect");
    r.AddSpriteIDResource(SPR_CONTROLS_BUTTON_UP, 100);
    r.AddSpriteIDResource(SPR_CONTROLS_BUTTON_OVER, 200);
    r.AddSpriteIDResource(SPR_CONTROLS_BUTTON_UP, 100);
    r.AddSpriteIDResource(SPR_CONTROLS_BUTTON_DOWN, 100);
    r.AddSpriteIDResource(SPR_CONTROLS_BUTTON_DISABLED, 100);
    r.AddHotspot(5000, 5000, 0, 600);
    r.AddLayer(1, 600);
    if (!shownDisabled)
        ButtonHiddenWhileDisabled(r);
    r.CreateTextSpriteObjectData("_text");
    r.AddTextSpriteIDResource(STYLE_CONTROLS_LABEL, 600);
    r.AddBlendMode(2, 600);
    r.AddOffset(0, -13 * textZoom / 100, 0, 600);
    r.AddZoom(textZoom, textZoom, 0, 600);
    r.AddLayer(2, 600);
    r.AddColor(255, 255, 250, 230, 0, 500);
    r.AddColor(255, 150, 150, 150, 0, 100);
    if (!shownDisabled)
        ButtonHiddenWhileDisabled(r);
}

void ButtonHiddenWhileDisabled(CResourceReader@ r)
{
    r.AddOpaque(255, 0, 500);
    r.AddOpaque(0, 0, 100);
}

// The six looks of a two-state box whose images follow `first` in the
// order unchecked, checked, over unchecked, over checked, disabled
// unchecked, disabled checked.
void CheckLooks(CResourceReader@ r, const string &in name, int first)
{
    r.CreateAnimationData(name);
    r.AddNamedPart("_unchecked", 0, 100, 1);
    r.AddNamedPart("_checked", 100, 200, 1);
    r.AddNamedPart("_over_unchecked", 200, 300, 1);
    r.AddNamedPart("_over_checked", 300, 400, 1);
    r.AddNamedPart("_disabled_unchecked", 400, 500, 1);
    r.AddNamedPart("_disabled_checked", 500, 600, 1);
    r.CreateSpriteObjectData("_button_rect");
    for (int look = 0; look < 6; look++)
        r.AddSpriteIDResource(first + look, 100);
    r.AddLayer(1, 600);
    r.CreateTextSpriteObjectData("_text");
    r.AddTextSpriteIDResource(STYLE_CONTROLS_ENTRY, 600);
    r.AddBlendMode(2, 600);
    r.AddOffset(40, 3, 0, 600);
    r.AddLayer(2, 600);
    r.AddColor(255, 255, 250, 230, 0, 400);
    r.AddColor(255, 150, 150, 150, 0, 200);
}

void ListRow(CResourceReader@ r, const string &in name, int y)
{
    r.CreateSpriteObjectData(name);
    r.AddOffset(10, y + 1, 0, 200);
    r.AddSubstAnimation("controls", "list_row");
}

void SamplerPart(CResourceReader@ r, const string &in name, const string &in control, int x, int y)
{
    r.CreateSpriteObjectData(name);
    r.AddOffset(x, y, 0, 1000);
    r.AddSubstAnimation("controls", control);
}

// A control at a layer: its looks draw at `layer` plus their own layers, so
// a control over a panel needs a layer above the panel's.
void ControlPart(CResourceReader@ r, const string &in name, const string &in control, int x, int y, int layer)
{
    r.CreateSpriteObjectData(name);
    r.AddOffset(x, y, 0, 1000);
    r.AddLayer(layer, 1000);
    r.AddSubstAnimation("controls", control);
}
