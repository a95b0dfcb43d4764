// The preview draws its page once for each change of page, zoom or size:
// each drawing reads the page's picture file again, so the file's openings
// count the drawings. That the picture cannot be read is told once.
#include <sys/inotify.h>
#include <unistd.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "engine/preview_window.h"
#include "tests/preview_navigation/preview_fixture.h"

namespace engine {
namespace {

class PageRedraw : public PreviewWindow {
 protected:
  void SetUp() override {
    PreviewWindow::SetUp();
    std::filesystem::create_directories(folder_ / "IMAGES");
    std::ofstream(folder_ / "IMAGES" / "broken.bmp", std::ios::binary) << "BM not a picture";
    LoadTemplate(TemplateText("", "RC9=IMAGEREGION\r\n",
                              "[RC9]\r\nNAME=Logo\r\nLEFT=0\r\nTOP=0\r\nWIDTH=100\r\n"
                              "HEIGHT=50\r\nPARENT=REPORT\r\nIMAGEFILE=broken.bmp\r\n"
                              "FILELOCATION=IMAGES\r\n"),
                 25);
    openings_ = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(openings_, 0);
    ASSERT_GE(inotify_add_watch(openings_, (folder_ / "IMAGES" / "broken.bmp").c_str(), IN_OPEN), 0);
  }
  void TearDown() override {
    if (openings_ >= 0) ::close(openings_);
    PreviewWindow::TearDown();
  }

  size_t Drawings() {
    alignas(inotify_event) char events[4096];
    for (ssize_t got; (got = ::read(openings_, events, sizeof events)) > 0;) {
      for (ssize_t at = 0; at < got; at += static_cast<ssize_t>(sizeof(inotify_event)) +
                                           reinterpret_cast<inotify_event*>(events + at)->len) {
        ++drawings_;
      }
    }
    return drawings_;
  }

  int openings_ = -1;
  size_t drawings_ = 0;
};

TEST_F(PageRedraw, OpeningDrawsTheFirstPageOnce) {
  TPrev prev;
  prev.setWindowState(Qt::WindowMaximized);
  prev.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&prev));
  QCoreApplication::processEvents();
  EXPECT_EQ(Drawings(), 1u);
  ASSERT_EQ(messages_.Texts().size(), 1u);
  EXPECT_EQ(messages_.Texts()[0].rfind("Tessel: Picture could not be read: ", 0), 0u);
}

TEST_F(PageRedraw, EachChangeDrawsOnce) {
  TPrev prev;
  prev.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&prev));
  QCoreApplication::processEvents();
  const size_t opened = Drawings();

  QTest::mouseClick(prev.NextPage, Qt::LeftButton);
  EXPECT_EQ(Drawings(), opened + 1);
  QTest::mouseClick(prev.ZoomIn, Qt::LeftButton);
  EXPECT_EQ(Drawings(), opened + 2);
  prev.Edit1->selectAll();
  QTest::keyClicks(prev.Edit1, "3");
  EXPECT_EQ(Drawings(), opened + 3);
  // A typed page out of range is corrected and drawn once.
  prev.Edit1->selectAll();
  QTest::keyClicks(prev.Edit1, "9");
  EXPECT_EQ(prev.Edit1->text(), "3");
  EXPECT_EQ(Drawings(), opened + 3);
  prev.Edit1->selectAll();
  QTest::keyClicks(prev.Edit1, "1");
  EXPECT_EQ(Drawings(), opened + 4);

  // Typing "50%" into the zoom list: "5" is no item and undoes the Zoom In
  // step (one drawing), "50" changes nothing, "50%" halves the page (one
  // more). Leaving the list or resizing the window at a fixed factor changes
  // nothing.
  prev.ComboBox1->lineEdit()->selectAll();
  QTest::keyClicks(prev.ComboBox1, "5");
  EXPECT_EQ(Drawings(), opened + 5);
  QTest::keyClicks(prev.ComboBox1, "0%");
  EXPECT_EQ(Drawings(), opened + 6);
  prev.ComboBox1Change();
  EXPECT_EQ(Drawings(), opened + 6);
  prev.resize(prev.width() + 40, prev.height());
  QCoreApplication::processEvents();
  EXPECT_EQ(Drawings(), opened + 6);
  // Every drawing met the picture; the window told it once.
  EXPECT_EQ(messages_.Texts().size(), 1u);
}

}  // namespace
}  // namespace engine
