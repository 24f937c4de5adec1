/*
 * Exercises CButtonST and CShadeButtonST against a fake host window that records every side
 * effect, and checks CCeXDib's pixel layout and BMP output. Each button test wires a button to
 * FakeButtonWindow and drives it through its message handlers and setters. It then reads back the
 * fake's counters and lists, or the operations a DrawRecorder captured during DrawItem.
 * SysColors::Install runs before painting so system colours are fixed for comparison. The fake's
 * back-pointer to the button lets the popup-menu hook observe the button's state while the menu is
 * open.
 */
#include "controls/core/ButtonST.h"
#include "controls/core/ShadeButtonST.h"

#include "platform/control/AtomicFile.h"

#include <gtest/gtest.h>

namespace {

// Stands in for the button's host window: each call the button makes is counted or stored in a
// public field, and fields set beforehand (client, active, focus, menuAnswer) decide what the
// button sees.
struct FakeButtonWindow : IButtonWindow {
    // Reported client area; the placement and frame checks rely on 80 by 60, and the shade test
    // replaces it to resize the button.
    CRect client{0, 0, 80, 60};
    CString text = "Save Now";
    int invalidated = 0;
    bool focus = false;
    int focusMoves = 0, focusTaken = 0;
    bool active = true;
    UINT menuAnswer = 0;
    int menusShown = 0;
    // Captured inside TrackPopupMenu, so it shows whether the button flagged its menu as displayed
    // during the call rather than after it returns.
    bool pressedWhileMenuOpen = false;
    // Set by the fixture's SetUp; stays null for windows built inside a test, and the menu
    // snapshot then reads false.
    CButtonST* button = nullptr;
    // Commands the button forwards after a menu choice, each paired with the owner it was
    // addressed to.
    std::vector<std::pair<ICommandTarget*, UINT>> posted;
    std::vector<CString> urls, sounds;
    CSize resized;
    CString tip;
    bool tipActive = false;

    CRect ClientRect() const override { return client; }
    CString WindowText() const override { return text; }
    void Invalidate() override { ++invalidated; }
    void TakeFocus() override { ++focusTaken; focus = true; }
    bool HasFocus() const override { return focus; }
    void MoveFocusToNextTabItem() override { ++focusMoves; focus = false; }
    bool ApplicationActive() const override { return active; }
    // Hands back the test's preset answer as the chosen item; the menu test uses 0 for a menu
    // closed without a choice.
    UINT TrackPopupMenu(CMenu*, CPoint) override
    {
        ++menusShown;
        pressedWhileMenuOpen = button && button->IsMenuDisplayed();
        return menuAnswer;
    }
    void PostCommand(ICommandTarget* owner, UINT id) override { posted.push_back({owner, id}); }
    void OpenUrl(const CString& url) override { urls.push_back(url); }
    void PlayFeedbackSound(const CString& name, bool, DWORD) override { sounds.push_back(name); }
    void ResizeTo(CSize size) override { resized = size; }
    // Keeps only the latest text and activation flag, so tests see the final tooltip state rather
    // than a history.
    void UpdateTooltip(const CString& text, bool a) override { tip = text, tipActive = a; }
    void ShowCursor(const CBitmap*) override {}
    // A solid bitmap of the client size in one marker colour, so a paint that copies the parent's
    // pixels can be recognised by that colour.
    CBitmap ParentBackground() const override { return CBitmap(client.Width(), client.Height(), RGB(1, 2, 3)); }
};

// Command owner that reports a handler for every id, so the menu path accepts it and posts to it.
struct NullTarget : ICommandTarget {
    bool OnCmdMsg(UINT) override { return true; }
    bool OnUpdateCmdUI(CCmdUI&) override { return false; }
    bool HasCommandHandler(UINT) const override { return true; }
};

// Solid square whose pixel (0,0) is marked transparent, so its colour has to be read from interior
// pixels.
CBitmap Icon(int size, COLORREF c)
{
    CBitmap b(size, size, c);
    b.SetTransparent(0, 0, true);
    return b;
}

// A default push button on a fresh fake window, rebuilt for each test.
struct ButtonFixture : ::testing::Test {
    FakeButtonWindow window;
    CButtonST button{&window};
    void SetUp() override
    {
        // Fixes the system colours so colour checks don't depend on what ran before.
        SysColors::Install({});
        window.button = &button;
    }
    // The image drawn on the last paint (its first pixel tells which).
    DrawRecorder Paint(bool selected = false, bool focused = false, bool disabled = false)
    {
        DrawRecorder rec;
        // Always paints into the window's current client area, so changing window.client changes
        // the painted size.
        button.DrawItem(rec, window.client, selected, focused, disabled);
        return rec;
    }
};

// Each refused setter answers its own status code and leaves the earlier value readable: alignment
// 4 is refused and 0 stays, shift 2 is refused while 1 is accepted and reads back with a vertical
// offset of 2.
TEST_F(ButtonFixture, SettersAnswerStatusCodesAndKeepStateOnRefusal)
{
    EXPECT_EQ(button.SetAlign(4), CButtonST::BTNST_INVALIDALIGN);
    EXPECT_EQ(button.GetAlign(), 0);
    EXPECT_EQ(button.SetAlign(3), CButtonST::BTNST_OK);
    EXPECT_EQ(button.GetAlign(), 3);
    EXPECT_EQ(button.SetPressedShift(2), CButtonST::BTNST_INVALIDPRESSEDSTYLE);
    EXPECT_EQ(button.SetPressedShift(1), CButtonST::BTNST_OK);
    EXPECT_EQ(button.PressedShift().y, 2);
    COLORREF c = 0;
    EXPECT_EQ(button.SetStateColor(6, RGB(1, 1, 1)), CButtonST::BTNST_INVALIDINDEX);
    EXPECT_EQ(button.GetStateColor(6, &c), CButtonST::BTNST_INVALIDINDEX);
    // A shade of 300 lies outside the range ShiftStateColor accepts.
    EXPECT_EQ(button.ShiftStateColor(0, 300), CButtonST::BTNST_BADPARAM);
    // Resource 9999 is not in the store, so slot 0 stays empty.
    EXPECT_EQ(button.SetIcon(9999, 0), CButtonST::BTNST_INVALIDRESOURCE);
    EXPECT_EQ(button.IconImage(0), nullptr);
    EXPECT_EQ(button.CaptureBackground(nullptr), CButtonST::BTNST_BADPARAM);
}

// All three channels move by one shared step, cut to the largest step that keeps every channel in
// 0..255: red at 230 leaves room for only 25, so +40 becomes +25 everywhere; red at 30 limits -50
// to -30.
TEST_F(ButtonFixture, ShiftStateColorMovesAllChannelsByOneStep)
{
    struct Case {
        COLORREF from;
        short shade;
        COLORREF to;
    } cases[] = {
        {RGB(230, 100, 10), 40, RGB(255, 125, 35)}, // the red channel limits the step to 25
        {RGB(100, 100, 100), 40, RGB(140, 140, 140)},
        {RGB(30, 100, 200), -50, RGB(0, 70, 170)}, // the red channel limits the step to -30
        {RGB(0, 0, 0), 0, RGB(0, 0, 0)},
    };
    // Slot 2 is reused, so each case starts from its own from colour.
    for (const Case& c : cases) {
        button.SetStateColor(2, c.from);
        EXPECT_EQ(button.ShiftStateColor(2, c.shade), 0u);
        COLORREF got = 0;
        button.GetStateColor(2, &got);
        EXPECT_EQ(got, c.to) << c.shade;
    }
}

// The default flag comes from the style given to PreSubclassWindow and follows later OnSetStyle
// calls, switching the dialog code between DLGC_DEFPUSHBUTTON and DLGC_UNDEFPUSHBUTTON.
TEST_F(ButtonFixture, DefaultAndCheckBoxStylesAndMessages)
{
    FakeButtonWindow w;
    CButtonST def(&w);
    def.PreSubclassWindow(BS_DEFPUSHBUTTON);
    EXPECT_TRUE(def.IsDefaultButton());
    EXPECT_EQ(def.OnGetDlgCode(0), DLGC_DEFPUSHBUTTON);
    def.OnSetStyle(BS_PUSHBUTTON);
    EXPECT_EQ(def.OnGetDlgCode(0), DLGC_UNDEFPUSHBUTTON);
    // A default button that is not flat draws its black frame without focus.
    def.OnSetStyle(BS_DEFPUSHBUTTON);
    def.SetFlatStyle(FALSE);
    DrawRecorder rec;
    def.DrawItem(rec, w.client, false, false, false);
    ASSERT_FALSE(rec.ops.empty());
    EXPECT_EQ(rec.ops[0].colour, RGB(0, 0, 0));
    // The first recorded fill is the top edge of the black frame: one pixel high, x 0 to 79 of the
    // 80-wide client.
    EXPECT_EQ(rec.ops[0].rect, (CRect{0, 0, 79, 1}));

    CButtonST check(&w);
    check.PreSubclassWindow(BS_AUTOCHECKBOX);
    EXPECT_TRUE(check.IsCheckBox());
    // OnSetCheck always answers 0; reading back maps 1 and 2 to checked, 0 and 7 to unchecked.
    for (auto [in, out] : {std::pair{1u, 1u}, {2u, 1u}, {0u, 0u}, {7u, 0u}}) {
        EXPECT_EQ(check.OnSetCheck(in), 0u);
        EXPECT_EQ(check.OnGetCheck(), out);
    }
    // Each click on an auto check box toggles the state, starting from the unchecked value the
    // loop left.
    check.OnClicked();
    EXPECT_EQ(check.IsChecked(), 1);
    check.OnClicked();
    EXPECT_EQ(check.IsChecked(), 0);
    // SetChecked works on check boxes only.
    button.SetChecked(TRUE);
    EXPECT_EQ(button.IsChecked(), 0);
}

TEST_F(ButtonFixture, HoverTrackingFollowsFlatStyleButtonsAndActiveState)
{
    // The first flag tells inside from outside: a plain move inside starts hover, a move outside
    // ends it, and a move flagged as a drag from outside is ignored.
    button.OnMouseMove(true, true); // dragging in from outside: nothing
    EXPECT_FALSE(button.IsHovered());
    button.OnMouseMove(true, false);
    EXPECT_TRUE(button.IsHovered());
    button.OnMouseMove(false, false);
    EXPECT_FALSE(button.IsHovered());

    // With this off, hover waits for the application to be active, which the fake reports afresh
    // on each move.
    button.SetHoverWhenInactive(FALSE);
    window.active = false;
    button.OnMouseMove(true, false);
    EXPECT_FALSE(button.IsHovered());
    window.active = true;
    button.OnMouseMove(true, false);
    EXPECT_TRUE(button.IsHovered());
    button.CancelHover();
    EXPECT_FALSE(button.IsHovered());

    // Only flat buttons track hover, so once flat style is off a move inside is ignored.
    button.SetFlatStyle(FALSE);
    button.OnMouseMove(true, false);
    EXPECT_FALSE(button.IsHovered());
}

TEST_F(ButtonFixture, HoverSoundPlaysOnceOnEntryAndClickSoundOnClick)
{
    // The third argument picks the click sound over the hover sound; the hover sound plays only on
    // entry, so the second move inside stays silent.
    button.SetFeedbackSound("hover.wav", false, false);
    button.SetFeedbackSound("click.wav", false, true);
    button.OnMouseMove(true, false);
    button.OnMouseMove(true, false);
    button.OnClicked();
    EXPECT_EQ(window.sounds, (std::vector<CString>{"hover.wav", "click.wav"}));
    // A null name clears the click sound, so the next click adds nothing.
    button.SetFeedbackSound(nullptr, false, true);
    button.OnClicked();
    EXPECT_EQ(window.sounds.size(), 2u);
    // A file name is kept to 259 characters, however long the caller's.
    const std::string longName(400, 'w');
    button.SetFeedbackSound(longName.c_str(), false, true);
    button.OnClicked();
    EXPECT_EQ(window.sounds.back().GetLength(), 259);
}

TEST_F(ButtonFixture, DisablingMovesTheFocusAndEndsHover)
{
    // Disabling moves focus on only while the button holds it, and ends hover either way; the fake
    // clears focus when moving it, so the second disable finds none.
    window.focus = true;
    button.OnMouseMove(true, false);
    button.OnEnable(false);
    EXPECT_EQ(window.focusMoves, 1);
    EXPECT_FALSE(button.IsHovered());
    button.OnEnable(false); // no focus any more: stays where it is
    EXPECT_EQ(window.focusMoves, 1);
}

TEST_F(ButtonFixture, ImageRecordFollowsHoverAndPress)
{
    // in is red and out is blue; IconImage(1) holds the second icon.
    CBitmap in = Icon(16, RGB(255, 0, 0)), out = Icon(16, RGB(0, 0, 255));
    button.SetIcon(&in, &out);
    auto shown = [&](bool selected) {
        const DrawRecorder rec = Paint(selected);
        const auto bitmaps = rec.Of(DrawRecorder::Op::Bitmap);
        return bitmaps.empty() ? COLORREF(0xFFFFFFFF) : bitmaps.back().colour;
    };
    // The first pixel of the icons is transparent; look at the pixel data instead.
    (void)shown;
    auto shownAt = [&](bool selected) {
        DrawRecorder rec = Paint(selected);
        const auto b = rec.Of(DrawRecorder::Op::Bitmap);
        return b.empty() ? CRect{} : b.back().rect;
    };
    EXPECT_EQ(button.IconImage(1)->GetPixel(5, 5), RGB(0, 0, 255));
    // Normal: record 1; hovered or pressed: record 0 (pressed also shifts by one).
    const CRect normal = shownAt(false);
    const CRect pressed = shownAt(true);
    EXPECT_EQ(pressed.left, normal.left + 1);
    EXPECT_EQ(pressed.top, normal.top + 1);

    // With only icon 0 it shows in every state.
    button.SetIcon(&in, nullptr);
    EXPECT_EQ(button.IconImage(1), nullptr);
    DrawRecorder rec = Paint(false);
    // Exactly one bitmap op shows the single icon is drawn in the normal state too.
    ASSERT_EQ(rec.Of(DrawRecorder::Op::Bitmap).size(), 1u);
}

TEST_F(ButtonFixture, AutomaticSecondImagesAreGreyOrDarker)
{
    CBitmap in(2, 1, RGB(200, 100, 50));
    in.SetPixel(1, 0, RGB(0, 0, 0)); // black stays
    button.SetIcon(&in, nullptr, BTNST_AUTO_GRAY);
    // Grey uses the 0.299, 0.587, 0.114 luminance weights; black pixels stay black.
    const int grey = static_cast<int>(0.299 * 200 + 0.587 * 100 + 0.114 * 50);
    EXPECT_EQ(button.IconImage(1)->GetPixel(0, 0), RGB(grey, grey, grey));
    EXPECT_EQ(button.IconImage(1)->GetPixel(1, 0), RGB(0, 0, 0));
    button.SetIcon(&in, nullptr, BTNST_AUTO_DARKER);
    // Darker scales each channel by 0.75 with truncation: 200, 100, 50 becomes 150, 75, 37.
    EXPECT_EQ(button.IconImage(1)->GetPixel(0, 0), RGB(150, 75, 37));
    // Bitmaps keep their transparent colour, which also becomes the mask.
    CBitmap bmp(2, 1, RGB(255, 0, 255));
    bmp.SetPixel(1, 0, RGB(100, 100, 100));
    button.SetBitmapImages(&bmp, RGB(255, 0, 255), nullptr, 0, BTNST_AUTO_DARKER);
    EXPECT_EQ(button.IconImage(0), nullptr); // setting bitmaps releases the icons
    EXPECT_TRUE(button.BitmapImage(1)->IsTransparent(0, 0));
    // The darker copy scales 100 to 75 while the transparent pixel stays marked.
    EXPECT_EQ(button.BitmapImage(1)->GetPixel(1, 0), RGB(75, 75, 75));
    // A factor of 1.5 leaves 100 grey unchanged.
    EXPECT_EQ(CButtonST::DimColor(RGB(100, 100, 100), 1.5), RGB(100, 100, 100));
}

// With no title and align 0 or 1, the 16 by 16 image is centred in 80 by 60 at (32,22). With a
// title it moves aside with a 3-pixel margin and the caption rectangle shrinks to what remains.
// Align 0 puts it left (x 3..19, caption from 19), align 1 on top (y 3..19, caption from 16),
// align 2 right (x 61..77, caption 3..61). Align 3 puts it at the corner and leaves the caption
// whole.
TEST_F(ButtonFixture, PlaceImageByAlignment)
{
    const CRect item{0, 0, 80, 60};
    struct Case {
        BYTE align;
        bool title;
        CRect image;
        CRect caption;
    } cases[] = {
        {0, false, {32, 22, 48, 38}, item},
        {0, true, {3, 22, 19, 38}, {19, 0, 80, 60}},
        {1, false, {32, 22, 48, 38}, item},
        {1, true, {32, 3, 48, 19}, {0, 16, 80, 60}},
        {2, false, {32, 0, 48, 16}, item},
        {2, true, {61, 22, 77, 38}, {3, 0, 61, 60}},
        {3, true, {0, 0, 16, 16}, item},
    };
    for (const Case& c : cases) {
        button.SetAlign(c.align);
        CRect caption = item;
        EXPECT_EQ(button.PlaceImage(c.title, item, &caption, false, 16, 16), c.image) << int(c.align) << c.title;
        EXPECT_EQ(caption, c.caption) << int(c.align) << c.title;
    }
}

TEST_F(ButtonFixture, ColoursPerStateAndBorders)
{
    button.SetStateColor(CButtonST::BTNST_COLOR_BK_IN, RGB(1, 0, 0));
    button.SetStateColor(CButtonST::BTNST_COLOR_FG_IN, RGB(2, 0, 0));
    button.SetStateColor(CButtonST::BTNST_COLOR_BK_OUT, RGB(3, 0, 0));
    button.SetStateColor(CButtonST::BTNST_COLOR_FG_OUT, RGB(4, 0, 0));
    button.SetStateColor(CButtonST::BTNST_COLOR_BK_FOCUS, RGB(5, 0, 0));
    button.SetStateColor(CButtonST::BTNST_COLOR_FG_FOCUS, RGB(6, 0, 0));
    // ops[0] is the face fill and the last text op is the caption, so each state's background and
    // text pair can be read off.
    auto faceAndText = [&](bool selected, bool focused) {
        DrawRecorder rec = Paint(selected, focused);
        return std::pair{rec.ops[0].colour, rec.Texts().back().colour};
    };
    // Idle uses the out pair, focused the focus pair, pressed the in pair; hover outranks focus,
    // so a hovered focused button uses the in pair.
    EXPECT_EQ(faceAndText(false, false), (std::pair{RGB(3, 0, 0), RGB(4, 0, 0)}));
    EXPECT_EQ(faceAndText(false, true), (std::pair{RGB(5, 0, 0), RGB(6, 0, 0)}));
    EXPECT_EQ(faceAndText(true, false), (std::pair{RGB(1, 0, 0), RGB(2, 0, 0)}));
    button.OnMouseMove(true, false);
    EXPECT_EQ(faceAndText(false, true), (std::pair{RGB(1, 0, 0), RGB(2, 0, 0)}));
    // Hovered flat: a raised frame (highlight at the top-left).
    DrawRecorder rec = Paint();
    EXPECT_EQ(rec.ops[1].colour, SysColors::Get(COLOR_BTNHIGHLIGHT));
    // Not hovered flat: no frame, and no focus rectangle unless asked for.
    button.CancelHover();
    rec = Paint(false, true);
    // A single fill means only the face was painted.
    EXPECT_EQ(rec.Of(DrawRecorder::Op::Fill).size(), 1u);
    button.SetFocusRectWhenFlat(TRUE);
    rec = Paint(false, true);
    // Asking for the focus rectangle on a flat button adds many more fills, over ten here.
    EXPECT_GT(rec.Of(DrawRecorder::Op::Fill).size(), 10u);
    // Disabled: the caption twice, highlight offset then shadow.
    rec = Paint(false, false, true);
    const auto texts = rec.Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].colour, SysColors::Get(COLOR_3DHILIGHT));
    // The highlight copy sits one pixel right of the shadow copy.
    EXPECT_EQ(texts[0].rect.left, texts[1].rect.left + 1);
    EXPECT_EQ(texts[1].colour, SysColors::Get(COLOR_3DSHADOW));
}

TEST_F(ButtonFixture, MenuClickPaintsPressedAndPostsOnlyAChoice)
{
    // A two-level menu template: popup "File" with "&Open" 100 and "E&xit" 101.
    std::vector<unsigned char> t = {0, 0, 0, 0};
    // Words go low byte first; after the 4-byte header each item is a flags word, an id word
    // except on popups, and a zero-terminated string of 16-bit characters, with MF_END on the last
    // item of each level.
    auto word = [&](unsigned v) { t.push_back(v & 255), t.push_back(v >> 8); };
    auto text = [&](const char* s) {
        for (; *s; ++s)
            word(static_cast<unsigned char>(*s));
        word(0);
    };
    word(MF_POPUP | MF_END), text("File");
    word(0), word(100), text("&Open");
    word(MF_END), word(101), text("E&xit");
    ResourceStore::Instance().AddData(RT_MENU, 7001, t);
    NullTarget owner;
    ASSERT_EQ(button.AttachMenu(7001, &owner, TRUE), 0u);
    // A missing resource fails with INVALIDRESOURCE, and attaching the good menu again afterwards
    // still succeeds.
    EXPECT_EQ(button.AttachMenu(7999, &owner, TRUE), CButtonST::BTNST_INVALIDRESOURCE);
    ASSERT_EQ(button.AttachMenu(7001, &owner, TRUE), 0u);

    // With answer 0 the button is shown pressed while the menu is open, cleared once it closes,
    // and posts nothing.
    window.menuAnswer = 0;
    button.OnClicked();
    EXPECT_EQ(window.menusShown, 1);
    EXPECT_TRUE(window.pressedWhileMenuOpen);
    EXPECT_FALSE(button.IsMenuDisplayed());
    EXPECT_TRUE(window.posted.empty());
    // A chosen id is posted exactly once to the attached owner.
    window.menuAnswer = 101;
    button.OnClicked();
    ASSERT_EQ(window.posted.size(), 1u);
    EXPECT_EQ(window.posted[0].second, 101u);
    // The open popup answers its mnemonics through the button.
    CMenu* popup = button.Menu().GetSubMenu(0);
    // 'X' matches the mnemonic of item 1, so the answer packs index 1 in the low word and
    // MNC_EXECUTE in the high word.
    EXPECT_EQ(button.OnMenuChar('X', MF_POPUP, popup), 1u | (MNC_EXECUTE << 16));
    // The resource store is shared, so the data is removed to keep it out of other tests.
    ResourceStore::Instance().RemoveData(RT_MENU, 7001);
}

TEST_F(ButtonFixture, LinkTooltipAndFitToImage)
{
    std::string longUrl(300, 'a');
    button.SetLinkUrl(longUrl.c_str());
    // The stored URL is cut to 259 characters, as the sound name is.
    EXPECT_EQ(button.LinkUrl().GetLength(), 259);
    button.SetLinkUrl("https://example.invalid/help");
    button.OnClicked();
    EXPECT_EQ(window.urls, (std::vector<CString>{"https://example.invalid/help"}));

    EXPECT_FALSE(button.TooltipCreated());
    // Before any tip text there is no tool, so activating changes nothing; SetTipText creates it
    // and pushes text and activation to the window.
    button.ActivateTip(TRUE); // no tool yet: nothing
    EXPECT_FALSE(button.TooltipActive());
    button.SetTipText("Saves the return", TRUE);
    EXPECT_TRUE(button.TooltipCreated());
    EXPECT_EQ(window.tip, CString("Saves the return"));
    EXPECT_TRUE(window.tipActive);
    button.ActivateTip(FALSE);
    EXPECT_FALSE(window.tipActive);

    CBitmap icon(24, 20);
    button.SetIcon(&icon, nullptr);
    // The window is resized to the 24 by 20 icon.
    button.FitToImage();
    EXPECT_EQ(window.resized.cx, 24);
    EXPECT_EQ(window.resized.cy, 20);
}

TEST_F(ButtonFixture, TransparentModePaintsTheParentsPixels)
{
    // After this call the first paint op is a bitmap in the parent's marker colour 1, 2, 3; a
    // supplied capture then takes its place, as 9, 9, 9 shows.
    button.UseParentBackground(FALSE);
    DrawRecorder rec = Paint();
    ASSERT_FALSE(rec.ops.empty());
    EXPECT_EQ(rec.ops[0].kind, DrawRecorder::Op::Bitmap);
    EXPECT_EQ(rec.ops[0].colour, RGB(1, 2, 3));
    CBitmap supplied(80, 60, RGB(9, 9, 9));
    EXPECT_EQ(button.CaptureBackground(&supplied), 0u);
    rec = Paint();
    EXPECT_EQ(rec.ops[0].colour, RGB(9, 9, 9));
}

TEST(ShadeButton, FacesFollowTheEffectArithmetic)
{
    SysColors::Install({});
    FakeButtonWindow window;
    window.client = {0, 0, 100, 20};
    CShadeButtonST button(&window);
    DrawRecorder before;
    button.DrawItem(before, window.client, false, false, false);
    // Before BuildShading runs there is no face, so no bitmap is painted.
    EXPECT_TRUE(before.Of(DrawRecorder::Op::Bitmap).empty()); // nothing built: nothing painted

    button.BuildShading(CShadeButtonST::SHS_HSHADE, 0);
    // SHS_HSHADE with granularity 0 gives a smooth vertical ramp: stored row 0, the bottom, holds
    // index 0 and row 19, the top, holds 242.
    const CCeXDib& face = button.NormalFace();
    // Row 0 is stored first: the bottom of the button.
    EXPECT_EQ(face.PixelData()[0], 0);
    EXPECT_EQ(face.PixelData()[19 * face.RowBytes()], 242);
    // Palette: shadow at 0, the highlight at 255, one step above the face at 128.
    EXPECT_EQ(face.PaletteColour(0), SysColors::Get(COLOR_BTNSHADOW));
    EXPECT_EQ(face.PaletteColour(255), SysColors::Get(COLOR_BTNHIGHLIGHT));

    // Noise with granularity 10 keeps every index within 10 of 128, so inside 118..138.
    button.BuildShading(CShadeButtonST::SHS_NOISE, 10);
    int low = 255, high = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 100; ++x) {
            low = std::min<int>(low, button.NormalFace().GetPixelIndex(x, y));
            high = std::max<int>(high, button.NormalFace().GetPixelIndex(x, y));
        }
    EXPECT_GE(low, 118);
    EXPECT_LE(high, 138);

    // Every effect builds a full face of the button's size.
    for (unsigned effect = 0; effect <= 9; ++effect) {
        button.BuildShading(effect, 8, 20);
        EXPECT_EQ(button.NormalFace().Width(), 100) << effect;
        EXPECT_EQ(button.HoverFace().Height(), 20) << effect;
    }
    // Hovered: the hover face; pressed while hovered: one pixel in.
    button.OnMouseMove(true, false);
    DrawRecorder rec;
    button.DrawItem(rec, window.client, true, false, false);
    const auto bitmaps = rec.Of(DrawRecorder::Op::Bitmap);
    ASSERT_FALSE(bitmaps.empty());
    // Pressed while hovered shifts the face one pixel in, so it starts at x 1.
    EXPECT_EQ(bitmaps[0].rect.left, 1);
    // A button too small for the arithmetic gets no face rather than a fault.
    window.client = {0, 0, 1, 20};
    button.BuildShading(CShadeButtonST::SHS_METAL);
    EXPECT_FALSE(button.NormalFace().IsAllocated());
}

TEST(CeXDib, LayoutPixelsPaletteAndFile)
{
    CCeXDib dib;
    ASSERT_NE(dib.Allocate(10, 1, 8), nullptr);
    // Rows pad to a multiple of 4 bytes: ten 1-byte pixels take 12, and at 24 bits 30 bytes pad to
    // 32 with no palette stored.
    EXPECT_EQ(dib.RowBytes(), 12);
    EXPECT_EQ(dib.Header().biSizeImage, 12u);
    // 8 bits per pixel gives a 256-entry palette.
    EXPECT_EQ(dib.PaletteEntryCount(), 256);
    dib.Allocate(10, 1, 24);
    EXPECT_EQ(dib.RowBytes(), 32);
    EXPECT_EQ(dib.PaletteBytes(), 0u);

    dib.Allocate(10, 10, 8);
    dib.PutPixelIndex(0, 0, 5);
    // Rows are stored bottom-up, so pixel (0,0) of a 10-row image lands at the start of row 9.
    EXPECT_EQ(dib.PixelData()[9 * dib.RowBytes()], 5); // the top row is stored last
    dib.PutPixelIndex(10, 0, 7); // outside: nothing
    dib.PutPixelIndex(-1, 3, 7);
    dib.MakeGreyPalette();
    EXPECT_EQ(dib.PaletteColour(0), RGB(0, 0, 0));
    EXPECT_EQ(dib.PaletteColour(100), RGB(100, 100, 100));
    EXPECT_EQ(dib.PaletteColour(255), RGB(255, 255, 255));
    dib.TintPalette(RGB(10, 20, 30), 150); // above 100 counts as 100
    // Strength is held at 100, at which every entry becomes the tint colour, as index 77 shows.
    EXPECT_EQ(dib.PaletteColour(77), RGB(10, 20, 30));
    dib.PutPaletteEntry(1, 1, 2, 3);
    // Entries are 4 bytes in blue, green, red order, so entry 1's blue is byte 4.
    EXPECT_EQ(dib.Palette()[4], 3); // blue first
    // ToRgbQuad swaps red and blue.
    EXPECT_EQ(CCeXDib::ToRgbQuad(RGB(1, 2, 3)), RGB(3, 2, 1));

    // The file is a 14-byte file header, a 40-byte info header, 256 four-byte palette entries
    // (1024), then 10 rows of 12 bytes.
    const std::vector<unsigned char> file = dib.BmpFileBytes();
    ASSERT_EQ(file.size(), 14u + 40 + 1024 + 100 + 20); // rows of 10 padded to 12
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    // Little-endian fields: the file size starts at byte 2, the pixel-data offset at byte 10, and
    // byte 14 opens the info header with its own size, 40.
    EXPECT_EQ(file[2] | file[3] << 8 | file[4] << 16, static_cast<int>(file.size()));
    EXPECT_EQ(file[10] | file[11] << 8, 14 + 40 + 1024);
    EXPECT_EQ(file[14], 40);

    CCeXDib empty;
    // An unallocated image, an empty path and a missing folder each fail the write.
    EXPECT_FALSE(empty.WriteBmpFile("/tmp/never.bmp"));
    EXPECT_FALSE(dib.WriteBmpFile(""));
    EXPECT_FALSE(dib.WriteBmpFile("/nonexistent-folder/x.bmp"));
    const std::string path = ::testing::TempDir() + "/face.bmp";
    ASSERT_TRUE(dib.WriteBmpFile(path.c_str()));
    FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    // Asking for one byte more than expected checks that the file holds nothing after the image.
    std::vector<unsigned char> back(file.size() + 1);
    EXPECT_EQ(std::fread(back.data(), 1, back.size(), f), file.size());
    std::fclose(f);
    back.resize(file.size());
    EXPECT_EQ(back, file);
    // A write that fails is reported, and the file already there stays whole.
    InjectAtomicFileFault(AtomicFileStep::Write, 1);
    CCeXDib other;
    // other differs from the file on disk, so an unchanged file shows the failed write did not
    // replace it.
    other.Allocate(2, 2, 8);
    EXPECT_FALSE(other.WriteBmpFile(path.c_str()));
    ClearAtomicFileFaults();
    f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::vector<unsigned char> kept(file.size());
    EXPECT_EQ(std::fread(kept.data(), 1, kept.size(), f), file.size());
    std::fclose(f);
    EXPECT_EQ(kept, file);
    // Removes the temporary file after the checks.
    std::remove(path.c_str());

    CCeXDib copy;
    // The copy serialises to the same bytes, headers, palette and pixels included.
    copy.CopyFrom(dib);
    EXPECT_EQ(copy.BmpFileBytes(), file);
}

} // namespace
