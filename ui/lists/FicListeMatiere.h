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

#include "ui/controls/logique/Saisies.h"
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

// What the subjects list asks of the forecast's screens: the dialog of the
// default sizes of the structures, opened by the title's button (true when
// a size changed).
struct TServices {
  std::function<bool()> ModifierEffectifsParDefaut;
};
inline TServices Services;

void Initialiser();
void Finaliser();

}  // namespace FicListeMatiere
}  // namespace zem
