#pragma once
// The subjects list: the list window of list kind 1, shown beside the
// displays of the subjects tab. Its rows are the extracted subjects in the
// order of their sort values (the row source of the subjects); its columns
// (colour, code, label, discipline, students per group, family) come from
// the column table of the work group and each edits its field in place; its
// creation row makes a subject from a label and a code; Delete removes the
// selected subjects after the questions on their uses; the title of the
// family column opens the families menu; typing searches by the sort column.

#include <functional>
#include <QWidget>

#include <cstdint>
#include <string>

#include "framework/controles/Saisies.h"
#include "ui/controls/vclliste.h"
#include "ui/lists/WinCustomFicheListe.h"

class QMenu;

namespace zem {

class TXeSkinListe;
class TXeSkinPanelTitre;

// What every subjects list window shares: its rows and selection by record
// number, its element, its counts.
class TCustomFicheListeMatieres : public TCustomFicheListe {
  Q_OBJECT

 public:
  using TCustomFicheListe::TCustomFicheListe;
  void RecupereSelection(TListeNumeros& liste) override;
  void AppliquerSelection(const TListeNumeros& liste) override;
  bool RecupereRessource(std::uint32_t element, std::uint32_t& numero, std::uint32_t& genre,
                         std::uint32_t& numeroElement, std::uint32_t& genreElement) override;
  void RecupereCompteurs(std::int32_t& total, std::int32_t& affiches,
                         std::int32_t& selectionnes) override;
};

class TFicheListeMatieres : public TCustomFicheListeMatieres {
  Q_OBJECT

 public:
  explicit TFicheListeMatieres(QWidget* parent = nullptr);
  ~TFicheListeMatieres() override;

  void Afficher(QWidget* parent, std::uint16_t options) override;
  TXeSkinListe* RecupereListe() override { return ListeMatieres; }
  void DefinirColonnes() override;
  void RestaurerColonnes() override;
  void Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) override;
  void Actualiser(std::uint8_t mode) override;
  void Masquer() override;

  QWidget* PanelFenetreMatieres;
  TXeSkinPanelTitre* PanelTitreMatieres;
  QWidget* PanelListeMatieres;
  TXeSkinListe* ListeMatieres;
  // The families menu over the family column's title.
  QMenu* MenuFamilles;

  // The list's selection kept for list kind 1; the subject it designates
  // made current.
  void ActualiserMatiereCourante();

 private:
  void Disposer();
  void ListeMatieresMouseDown(Qt::MouseButton bouton, int x, int y);
};

namespace FicListeMatiere {

// The families menu of a list: "none", then the families of the current
// list's kind; an item chosen becomes the family the lists show.
void PreparerMenuFamilles(QMenu& menu);

// The edit procedure of the discipline column: the selection pop-up's plain
// list of the disciplines (none first); the discipline of the row chosen
// becomes the subject's; cancelled, the entry stops.
void EditerDiscipline(TZemCustomList& liste, int colonne, int ligne, bool& continuer,
                      TypeToucheDeValidation& toucheFinale);

// The GEP sort value of a text: its rank among the texts given, in the
// order of text comparison (case and accents as the collation orders
// them); 0 for an empty text.
std::int32_t ValeurTriTexte(const std::string& texte, const std::vector<std::string>& textes);

// ---- The lists of the subjects beside their GEP subjects
//
// The windows of the correspondence with the imported data reuse this list's
// rows and draw, beside a subject's code and label, those of its GEP subject
// in the establishment those windows show.

// The sort column of those lists ("ColMatiereCodeGep" at first).
inline std::string ColonneTriMatieresGEP = "ColMatiereCodeGep";
// The current subject's ValeurTriMatiere (in the buffer) by that column:
// its rank by code, by label, its GEP subject's rank by code, or its GEP
// subject's label's rank among the labels of that establishment's GEP
// subjects; without one, after every other.
void CalculerValeurTriMatiereGEP();
// Every subject's value but the default one's, written back.
void CalculerValeursTriMatieresGEP();
// The current GEP subject's code, a blank and its label (its long label
// when it has no short one).
void TexteMatiereGEPCourante(std::string& texte);
// The GEP subject of a subject in the establishment shown; 0 when none.
std::uint32_t MatiereGEPDeLaMatiere(std::uint32_t matiere);

// Column procedures of those lists (the row's subject is the row source's).
void DessinerCodeMatiereListeGEP(TZemCustomList& liste, int colonne, int ligne,
                                 TListZemDrawState etat, const QRect& rect);
void DessinerLibelleMatiereListeGEP(TZemCustomList& liste, int colonne, int ligne,
                                    TListZemDrawState etat, const QRect& rect);
void DessinerCodeMatiereGEP(TZemCustomList& liste, int colonne, int ligne, TListZemDrawState etat,
                            const QRect& rect);
void DessinerLibelleMatiereGEP(TZemCustomList& liste, int colonne, int ligne,
                               TListZemDrawState etat, const QRect& rect);
// The titles: in the lower title row (or the only one) the column's own;
// above, the side's over the code and label cells ("Matières de la base"
// over the first two columns, the imported subjects over the others).
std::string TexteTitreGEP(int fixes, int ligne, int position, bool code);
void DessinerTitreCodeGEP(TZemCustomList& liste, int colonne, int ligne, TListZemDrawState etat,
                          const QRect& rect);
void DessinerTitreLibelleGEP(TZemCustomList& liste, int colonne, int ligne,
                             TListZemDrawState etat, const QRect& rect);
// The entry of a subject's GEP subject: the chooser for the first selected
// subject; the entry goes on only for a subject that had none and when one
// was chosen, the sort values then computed again.
void EditerMatiereGEP(TZemCustomList& liste, int colonne, int ligne, bool& continuer,
                      TypeToucheDeValidation& touche);

// What the subjects list asks of others: the dialog of the default sizes of
// next year's structures, opened by the title's button (true when a size
// changed); of the imported data's screens, the establishment they show
// (absent: the main one) and the chooser of a subject's GEP subject (true
// when a choice was applied; absent: nothing chosen).
struct TServices {
  std::function<std::uint32_t()> EtablissementGEP;
  std::function<bool(std::uint32_t matiere)> ChoisirMatiereGEP;
};
inline TServices Services;

void Initialiser();
void Finaliser();

}  // namespace FicListeMatiere
}  // namespace zem
