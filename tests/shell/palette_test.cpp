// Every text of the window reads on what is behind it, in the default palette and in a dark
// desktop palette: measured on the window's own pixels, each text against the same control
// drawn without it.
#include "tests/shell/windowfixture.h"

#include "rtf/rtf.h"
#include "widgets/layout.h"
#include "widgets/speedbutton.h"

#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <functional>

namespace {

// A dark palette as a desktop theme hands it over.
QPalette darkPalette() {
    const QColor window(0x31, 0x36, 0x3b), text(0xef, 0xf0, 0xf1), base(0x3d, 0x3d, 0x3d);
    QPalette palette(text, window, window.lighter(150), window.darker(200), window.darker(120),
                     text, Qt::white, base, window);
    palette.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    palette.setColor(QPalette::HighlightedText, text);
    return palette;
}

// A text on a control, the colour the control paints it in, and how to draw the control
// without it. onFace: a caption on the window's own face (a label, a group's title), which
// must also read as its pixels are drawn.
struct ShownText {
    QString name;
    QWidget* widget;
    QColor ink;
    std::function<void()> remove;
    bool onFace = false;
};

// How a text reads on what is behind it, over every pixel the text changes (both 0 when it
// changes none). ink: the least contrast of the text's ink against the pixels behind it (the
// ink's own colour, since the smoothed edges of thin strokes never reach it). stroke: the
// greatest contrast of a pixel as drawn against the same pixel without the text, which the core
// of the strokes reaches only when the ink is drawn at all as it is stated.
struct Contrasts {
    double ink = 0, stroke = 0;
};

Contrasts measure(const ShownText& text) {
    const QImage with = text.widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    text.remove();
    const QImage without = text.widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    Contrasts least;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) == without.pixel(x, y)) continue;
            const QColor behind(without.pixel(x, y));
            const double contrast = layout::contrastRatio(text.ink, behind);
            least.ink = least.ink == 0 ? contrast : std::min(least.ink, contrast);
            least.stroke =
                std::max(least.stroke, layout::contrastRatio(QColor(with.pixel(x, y)), behind));
        }
    return least;
}

class PaletteTest : public WindowTest, public ::testing::WithParamInterface<const char*> {
protected:
    PaletteTest() : WindowTest(false) {}
    void SetUp() override {
        previous = QApplication::palette();
        const std::string palette = GetParam();
        if (palette == "dark") QApplication::setPalette(darkPalette());
        WindowTest::SetUp();
        start();
        // A desktop that changes its theme while the program runs.
        if (palette == "darkLater") {
            QApplication::setPalette(darkPalette());
            QApplication::processEvents();
        }
    }
    void TearDown() override {
        WindowTest::TearDown();
        QApplication::setPalette(previous);
    }

    // Every text the window shows, with the calculator's memory and the notes filled.
    std::vector<ShownText> shownTexts() {
        keys("5 MS 1 2");
        editor()->setFocus();
        driver->typeText(QStringLiteral("Notes in the automatic colour"));
        control<TSpeedButton>("boldbut")->setDown(true); // a pressed tool too
        std::vector<ShownText> texts;
        // The find and replace windows are windows of their own, in the style's colours.
        const auto onWindow = [this](QWidget* w) { return w->window() == form.get(); };
        const auto colour = [](QWidget* w, QPalette::ColorRole role) {
            return w->palette().color(role);
        };
        for (QPushButton* button : form->findChildren<QPushButton*>())
            if (onWindow(button) && !button->text().isEmpty())
                texts.push_back({button->text(), button, colour(button, QPalette::ButtonText),
                                 [button] { button->setText({}); }});
        for (TSpeedButton* button : form->findChildren<TSpeedButton*>()) {
            const QColor ink = button->textColor().isValid() ? button->textColor()
                                                             : colour(button, QPalette::ButtonText);
            texts.push_back({button->caption().isEmpty() ? button->toolTip() : button->caption(),
                             button, ink, [button] {
                                 button->setCaption({});
                                 button->setGlyph({});
                             }});
        }
        for (QGroupBox* box : form->findChildren<QGroupBox*>())
            if (onWindow(box) && !box->title().isEmpty())
                texts.push_back({box->title(), box, colour(box, QPalette::WindowText),
                                 [box] { box->setTitle({}); }, true});
        for (QLabel* label : form->findChildren<QLabel*>())
            if (onWindow(label))
                texts.push_back({label->text(), label, colour(label, QPalette::WindowText),
                                 [label] { label->setText({}); }, true});
        QLineEdit* size = control<QLineEdit>("fontsize");
        texts.push_back(
            {"font size", size, colour(size, QPalette::Text), [size] { size->setText({}); }});
        QTextEdit* editor = this->editor();
        texts.push_back({"notes", editor->viewport(), colour(editor, QPalette::Text),
                         [editor] { editor->clear(); }});
        return texts;
    }

    QPalette previous;
};

TEST_P(PaletteTest, EveryTextReadsOnItsBackground) {
    const std::vector<ShownText> texts = shownTexts();
    ASSERT_GT(texts.size(), 60u);
    for (const ShownText& text : texts) {
        const Contrasts contrast = measure(text);
        const std::string what =
            text.name.toStdString() + " (" + text.widget->metaObject()->className() + ")";
        EXPECT_GE(contrast.ink, layout::LeastCaptionContrast) << what;
        if (text.onFace) {
            EXPECT_GE(contrast.stroke, layout::LeastCaptionContrast) << what << " as drawn";
        }
    }
}

// "Scratchpad Functions" is drawn as the groups' titles are: the desktop's window text on the
// window's own face, with no patch of another face behind it.
TEST_P(PaletteTest, TheScratchpadCaptionIsDrawnAsTheGroupTitlesAre) {
    QLabel* caption = control<QLabel>("Label1");
    QGroupBox* group = control<QGroupBox>("grpweight");
    const QPalette desktop = QApplication::palette();
    EXPECT_EQ(caption->palette().color(QPalette::WindowText),
              group->palette().color(QPalette::WindowText));
    EXPECT_EQ(caption->palette().color(QPalette::WindowText), desktop.color(QPalette::WindowText));
    caption->setText({});
    const QImage behind = caption->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < behind.height(); ++y)
        for (int x = 0; x < behind.width(); ++x)
            ASSERT_EQ(QColor(behind.pixel(x, y)), desktop.color(QPalette::Window)) << x << "," << y;
}

TEST_P(PaletteTest, TheNotesKeepTheAutomaticColourInTheFile) {
    const QString file = workDir.filePath(QStringLiteral("notes.rtf"));
    editor()->setFocus();
    driver->typeText(QStringLiteral("typed"));
    dialogs.queue(DialogAnswer::save(file));
    control<QAction>("savease")->trigger();
    QTextDocument saved;
    rtf::loadDocument(file, saved);
    ASSERT_EQ(saved.toPlainText(), "typed");
    for (auto fragment = saved.begin().begin(); !fragment.atEnd(); ++fragment)
        EXPECT_FALSE(fragment.fragment().charFormat().hasProperty(QTextFormat::ForegroundBrush));
}

INSTANTIATE_TEST_SUITE_P(Palettes, PaletteTest, ::testing::Values("default", "dark", "darkLater"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace

TEST(CaptionFace, KeepsItsLightnessWhileTheCaptionReads) {
    const struct {
        QColor face, caption;
    } cases[] = {
        {QColor(0xef, 0xef, 0xef), Qt::black},       {QColor(0x31, 0x36, 0x3b), Qt::black},
        {QColor(0x31, 0x36, 0x3b), layout::clBlue},  {QColor(0xef, 0xef, 0xef), layout::clRed},
        {QColor(0x31, 0x36, 0x3b), layout::clGreen}, {QColor(0x80, 0x20, 0x20), layout::clRed},
    };
    for (const auto& c : cases) {
        const QColor face = layout::readableFace(c.face, c.caption);
        for (const QColor& shade : {face.lighter(145), face})
            EXPECT_GE(layout::contrastRatio(shade, c.caption), layout::LeastCaptionContrast)
                << c.face.name().toStdString() << " " << c.caption.name().toStdString();
    }
    // A face that reads stays as it is.
    EXPECT_EQ(layout::readableFace(Qt::white, Qt::black), QColor(Qt::white));
    EXPECT_NEAR(layout::contrastRatio(Qt::white, Qt::black), 21.0, 1e-9);
    EXPECT_NEAR(layout::contrastRatio(layout::clRed, Qt::white), 4.0, 0.01);
}
