#pragma once

#include "ComposeReading.h"
#include "ImageList.h"
#include "engine/Casting.h"

#include <QMainWindow>
#include <array>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QStackedWidget;
class QTabBar;

namespace platform {
class Desktop;
}

namespace ui {

class LinkLabel;

// What the main window's menus and link labels ask the program to open.
enum class MainWindowLink {
    ForumBanner,
    CoBrand,
    FullBrand,
    OnlineHelp,
    VisitUsOnline,
    CheckForUpdate,
    Donate,
    MakeMoneyOnline,
};

// The working window: the entry view for name and date of birth, and the result view showing the
// name reading and the birth-date reading on two tabs.
class frmMain : public QMainWindow {
    Q_OBJECT

public:
    // forumAddress is the maker's web site, shown in the forum banner's caption.
    frmMain(platform::Desktop& desktop, const QString& forumAddress, QWidget* parent = nullptr);
    ~frmMain() override;

    const modVellamyDivination::Casting& nameCasting() const { return m_nameCasting; }
    const modVellamyDivination::Casting& birthCasting() const { return m_birthCasting; }

    // Checks names and date; on the first failure shows its message and returns false.
    bool ValidateInput();

    // What Open does with the chosen file: checks its name, reads it, replaces the reading and
    // shows the name reading; a refused or unreadable file is reported and changes nothing.
    void OpenReadingFile(const QString& path);

    // Brings one of the two promotion labels to the front of the banner.
    void showPromotion(bool coBrand);

    // True while the reading command runs (it may be showing a message box).
    bool isReadingCommandRunning() const { return m_readingCommandDepth > 0; }

    const modVellamyDivination::ReadingControls& readingControls() const { return m_reading; }

signals:
    void linkActivated(ui::MainWindowLink link);
    void aboutRequested();
    // The window is closing, by its close box, File, Exit or the session ending.
    void closing();
    void readingCommandFinished();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    QWidget* buildEntryView();
    QWidget* buildResultView();
    QGroupBox* buildTrigramPanel(const QString& caption, const QRect& place, int firstLabel,
                                 int firstValue, int nameLabel, int firstPicture,
                                 const std::array<int, 3>& pictureTops);
    QGroupBox* buildLinesPanel(const QString& caption, const QRect& place, int firstPicture,
                               int box);
    void buildForumBanner(QWidget* client, const QString& forumAddress);
    void buildPromotionStrip(QWidget* client);

    void cmdProceed_Click();
    void TS_Click(int index);
    void cmdBack_Click();
    void cmdSave_Click();
    void cmdOpen_Click();
    void showReading(const modVellamyDivination::Casting& casting);
    void showNameReadingInFront();

    platform::Desktop& m_desktop;
    ImageList m_IMG;
    modVellamyDivination::Casting m_nameCasting;
    modVellamyDivination::Casting m_birthCasting;
    modVellamyDivination::ReadingControls m_reading;
    int m_readingCommandDepth = 0;

    QStackedWidget* m_views = nullptr;
    QWidget* m_fraMain = nullptr;
    QWidget* m_fraResult = nullptr;
    std::array<QLineEdit*, 2> m_txtName{};
    QComboBox* m_cboDate = nullptr;
    QComboBox* m_cboMonth = nullptr;
    QComboBox* m_cboYear = nullptr;
    QTabBar* m_TS = nullptr;
    LinkLabel* m_lblCobrand = nullptr;
    LinkLabel* m_lblFullBrand = nullptr;
};

} // namespace ui
