#pragma once
// The editor of a letter as its page, shared by the templates' display and
// the full-screen view of a letter sent: the formatting bar (font, size,
// text and background colours, bold, italic, underline, the alignments, the
// zoom, undo, redo and the clipboard), the rulers in centimetres (the
// horizontal one with the page's side margins and the tab stops of the
// paragraph of the cursor, the vertical one with the top and bottom
// margins), the text laid out as wide as the page less its side margins and
// zoomed to the panel's width, and the skinned scroll bars outside it.
//
// The zoom is a true scale: the document is laid out for a resolution that
// is the screen's at the zoom, so that the text, its indents and tab stops,
// the margins and the marks painted under the text (the letterhead, the
// address window's frame) grow and shrink together.

#include <QPaintDevice>
#include <QTextEdit>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QAction;
class QComboBox;
class QFontComboBox;
class QPainter;
class QSyntaxHighlighter;
class QToolBar;

namespace zem {

class TXebsSkinScrollBar;

// A device that only answers a resolution: what the letter's document is
// laid out for at a zoom. Nothing is ever painted on it.
class TAppareilZoom : public QPaintDevice {
 public:
  int Resolution = 96;
  QPaintEngine* paintEngine() const override { return nullptr; }

 protected:
  int metric(PaintDeviceMetric m) const override;
};

// The text of a letter: its style shortcuts handed to the letter, its marks
// painted under the text, laid out as its page at a zoom.
class TEditeurCourrier : public QTextEdit {
  Q_OBJECT

 public:
  explicit TEditeurCourrier(QWidget* parent = nullptr);
  ~TEditeurCourrier() override;
  // Paints the marks under the text, the painter at the document's origin.
  std::function<void(QPainter& toile)> SurPeindreFiligrane;
  // A control key (1 to 26) given to the letter, which answers 0 when it
  // used it.
  std::function<void(char& touche, QTextCursor& curseur)> SurRaccourci;

  static constexpr int ZoomMinimum = 10, ZoomMaximum = 500;
  // The scale in percent, kept within the bounds; the page laid out again.
  void FixerZoom(int pourcent);
  int Zoom() const { return zoom_; }
  // The resolution the page is drawn at: the screen's at the zoom.
  int Resolution() const { return appareil_.Resolution; }
  // Twips on the page as pixels of the editor at the zoom.
  double Pixels(double twips) const { return twips * Resolution() / 1440.0; }
  // The editor laid out as the document's page: its margins around the
  // text, the text as wide as the page less its side margins.
  void MettreEnPage();
  // The zoom at which the page is `largeur` pixels wide.
  int ZoomPourLargeur(int largeur) const;
  // The page's top left corner in the document (the text starts at the
  // document's margin, which stands for the page's margins).
  QPointF OriginePage() const;
  // The same in the viewport, as scrolled.
  QPointF OriginePageVue() const;
  // The misspelt words underlined as they are typed (the letter's own
  // formats untouched); none when off.
  void SoulignerFautes(bool oui);
  QSyntaxHighlighter* Soulignement() const { return soulignement_; }

 signals:
  void ZoomChange(int pourcent);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  TAppareilZoom appareil_;
  int zoom_ = 100;
  QSyntaxHighlighter* soulignement_ = nullptr;
};

// A ruler of the editor in centimetres, following its scroll and zoom.
class TRegleCourrier : public QWidget {
  Q_OBJECT

 public:
  TRegleCourrier(Qt::Orientation orientation, TEditeurCourrier* editeur, QWidget* parent);

  // Where the page and its margins are on the ruler, in its pixels: the
  // page's start, the start and end of the text between the margins, the
  // page's end; the tab stops of the cursor's paragraph (horizontal ruler).
  struct TReperes {
    double DebutPage = 0, DebutTexte = 0, FinTexte = 0, FinPage = 0;
    std::vector<double> Tabulations;
  };
  TReperes Reperes() const;
  Qt::Orientation Orientation() const { return orientation_; }
  // Without a skin around it.
  QColor CouleurFond;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  Qt::Orientation orientation_;
  TEditeurCourrier* editeur_;
};

namespace XeEditeurCourrier {

// What the spell check does with a misspelt word.
enum class TActionCorrection { Arreter, Remplacer, Ignorer, Ajouter };
using TCorriger = std::function<TActionCorrection(
    const std::string& mot, const std::vector<std::string>& suggestions, std::string& remplacement)>;

// The spell check of the whole text from its start, word by word: each
// misspelt word selected and given to `corriger` (none: the dialog of the
// word and its suggestions); a replacement only where the text may change.
void VerifierOrthographe(TEditeurCourrier& editeur, const TCorriger& corriger);

void Initialiser();

}  // namespace XeEditeurCourrier

// The whole editor: the bar, the rulers, the text and its scroll bars.
class TXeEditeurCourrier : public QWidget {
  Q_OBJECT

 public:
  explicit TXeEditeurCourrier(QWidget* parent = nullptr);

  QToolBar* WPToolBar1;
  QFontComboBox* ListePolices;
  QComboBox* ListeTailles;
  QComboBox* ListeCouleurs;
  QComboBox* ListeFonds;
  QAction *ActionZoomPlus, *ActionZoomMoins;
  TRegleCourrier* WPRuler1;
  TRegleCourrier* WPVertRuler1;
  QWidget* PanelEditeur;
  TEditeurCourrier* WPRichText1;
  TXebsSkinScrollBar* HorzScrollBar;
  TXebsSkinScrollBar* VertScrollBar;

  // Read-only: no bar, the rulers greyed, the text not editable.
  void FixerLectureSeule(bool oui);
  // The zoom follows the panel's width again (as when a letter is loaded);
  // the zoom buttons leave it.
  void ZoomerALaLargeur();
  bool ALaLargeur() const { return alaLargeur_; }
  // A step of the zoom buttons (+1 or -1).
  void PasDeZoom(int sens);
  // Lays the bar, the rulers, the text and the visible bars out in the
  // widget; the page laid out again.
  void Disposer();
  // The outside bars follow the editor's own: shown when there is
  // something to scroll, with its position, range and page.
  void SuivreDefilement();
  // The bar shows the format at the cursor.
  void MontrerFormat(const QTextCharFormat& format);

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void AppliquerFormat(const QTextCharFormat& format);

  bool alaLargeur_ = true;
  bool suivi_ = false;
};

}  // namespace zem
