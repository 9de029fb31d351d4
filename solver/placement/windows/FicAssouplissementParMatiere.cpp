/*
 * Builds a dialog that softens subject rules for chosen classes. The constraint records are walked
 * once to gather the classes and subjects of the requested kinds; after that, each change of class
 * selection recomputes which subjects show and whether they are softened, sorts them and resets
 * the subject rows. A click in the tick column writes to the softening relation at once, then
 * reads the state back. Painting, clicking and counting all rely on the visible subjects standing
 * first in the subject vector, so its sort must run before the row count is set.
 */
#include "solver/placement/windows/FicAssouplissementParMatiere.h"

#include <QLabel>

#include <algorithm>
#include <tuple>

#include "framework/Traduction.h"
#include "model/relations/WinRelationAssouplissementMatiereRessource.h"
#include "model/relations/WinRelationClasseMatiere.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinRessource.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

// The unit's own helpers (named apart from those of the other windows built
// in the same batch).
namespace FicAssouplissementParMatierePrive {
namespace {

// The constraint types each kind of subject rule gives.
const std::vector<std::vector<std::uint8_t>> TypesParGenre = {
    {16, 17, 18}, {15}, {19}, {14}, {22, 23, 24, 26, 27, 28}, {21, 25}, {},
};

constexpr std::uint8_t GenreClasseAssouplie = static_cast<std::uint8_t>(TGenreRessource::Classe);

// Tells whether a constraint's kind is among the bits of the mask. The high bit of the stored byte
// is dropped first: 0x83 gives kind 3, kept when the mask has 0x08. The bound on the kind comes
// before the shift, as the remaining value can reach 127 and shifting an int that far is
// undefined.
bool GenreRetenu(std::uint8_t genres, std::uint8_t incompatibilite) {
  const int genre = incompatibilite & 0x7F;
  return genre < 8 && ((genres >> genre) & 1) != 0;
}

}  // namespace
}  // namespace FicAssouplissementParMatierePrive

namespace AM = FicAssouplissementParMatierePrive;

namespace FicAssouplissementParMatiere {

// The keys must match, letter for letter, those the constructor passes to Traduire.
const Traduction::TTexte Textes[] = {
    {"FicAssouplissementParMatiereTitre", "Matières à assouplir"},
    {"FicAssouplissementParMatiereIncompatibilitesAssouplies",
     "Matières dont les incompatibilités sont assouplies"},
    {"FicAssouplissementParMatiereMaxHorAssouplis",
     "Matières dont les maxima horaires sont assouplis"},
    {"FicAssouplissementParMatiereSuccAssouplies",
     "Matières dont les successions interdites sont assouplies"},
    {"FicAssouplissementParMatiereNom", "Nom"},
    {"FicAssouplissementParMatiereCode", "Code"},
    {"FicAssouplissementParMatiereLibelle", "Libellé"},
    {"FicAssouplissementParMatiereCochez",
     "Sélectionnez des classes, puis cochez les matières dont les contraintes peuvent être "
     "assouplies pour ces classes."},
    {"FicAssouplissementParMatiereClasses", "Classes"},
    {"FicAssouplissementParMatiereValider", "Valider"},
};

// Captions are translated once, in the constructor, so texts added later don't reach a window
// already built.
void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace FicAssouplissementParMatiere

using Traduction::Traduire;

// Turns the mask of rule kinds into the constraint types to soften, bit g selecting row g of the
// table. A mask of 0x30 takes rows 4 and 5, giving 22, 23, 24, 26, 27, 28, 21, 25, which the sort
// puts in order as 21 to 28. An empty mask gives an empty list.
std::vector<std::uint8_t> TFicheAssouplissementParMatiere::TypesDesGenres(std::uint8_t genres) {
  std::vector<std::uint8_t> types;
  for (std::size_t g = 0; g < AM::TypesParGenre.size(); ++g)
    if (((genres >> g) & 1) != 0)
      types.insert(types.end(), AM::TypesParGenre[g].begin(), AM::TypesParGenre[g].end());
  std::sort(types.begin(), types.end());
  return types;
}

// The types are derived from the parameter rather than from the GenresContraintes member, so the
// result doesn't depend on the order in which the members are declared.
TFicheAssouplissementParMatiere::TFicheAssouplissementParMatiere(QWidget* owner,
                                                                 std::uint8_t genresContraintes)
    : TXeSkinFormArrondie(owner),
      GenresContraintes(genresContraintes),
      TypesAssouplis(TypesDesGenres(genresContraintes)) {
  setObjectName(QStringLiteral("FicheAssouplissementParMatiere"));
  SetCaption(Traduire("FicAssouplissementParMatiereTitre"));
  QWidget* c = Client();
  LabelCochez = ControlesFiches::Label(c, "LabelCochez", Traduire("FicAssouplissementParMatiereCochez"),
                                       QRect(10, 8, 560, 36));
  LabelCochez->setWordWrap(true);
  PanelLabelClasses = ControlesFiches::Label(
      c, "PanelLabelClasses", Traduire("FicAssouplissementParMatiereClasses"), QRect(10, 50, 160, 20));
  // The last family that applies names the subjects' title.
  const char* titre = "FicAssouplissementParMatiereIncompatibilitesAssouplies";
  if ((genresContraintes & 0x30) != 0) titre = "FicAssouplissementParMatiereMaxHorAssouplis";
  // Tested after the maxima so that it wins when both apply: 0x38 shows the successions title,
  // 0x30 the maxima one, and a mask with none of these bits keeps the default.
  if ((genresContraintes & 0x08) != 0) titre = "FicAssouplissementParMatiereSuccAssouplies";
  PanelLabelMatieres =
      ControlesFiches::Label(c, "PanelLabelMatieres", Traduire(titre), QRect(180, 50, 390, 20));
  for (QLabel* l : {PanelLabelClasses, PanelLabelMatieres}) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  cocheVerte_ = QPixmap::fromImage(
      Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, "COCHEVERTE"));
  cocheGrise_ = QPixmap::fromImage(
      Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, "CocheGrise"));

  // Common set-up of both lists. It leaves a single fixed row, the titles; the data rows are added
  // later by InitialiserLignes, once their number is known. Only the class list gets multiple
  // selection, while the subject list has selection turned off and reacts to clicks instead.
  auto preparer = [](TXeSkinListe* l, bool multiSelection) {
    l->SetXeSkinData(Habillage(1));
    TZemCustomList& interne = *l->ListeInterne();
    interne.SurAccederAuPremier = [](TZemCustomList&, TListCoord) { return true; };
    interne.SurAvancer = [](TZemCustomList&, TListCoord) { return true; };
    l->SetScrollBars(TScrollStyle::ssVertical);
    l->SetDefaultRowHeight(18);
    l->SetRowCount(1);
    l->SetFixedRows(1);
    TZemOptions zem = l->GetZemOptions();
    if (multiSelection)
      zem.Inclure(AvecMultiSelec);
    else
      zem.Inclure(SansSelection);
    l->SetZemOptions(zem);
    TListOptions options = l->GetOptions();
    for (TListOption o : {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect})
      options.Inclure(o);
    l->SetOptions(options);
  };
  // The text is captured by value because the returned painter outlives this call and is run at
  // each repaint.
  auto titreColonne = [](const std::string& texte) {
    return [texte](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
      l.Canvas().EcrireTexteCellule(r, 3, 1, texte, DT_LEFT | DT_VCENTER);
    };
  };

  ListeClasses = new TXeSkinListe(c);
  ListeClasses->setObjectName(QStringLiteral("ListeClasses"));
  ListeClasses->AjouterColonne(
      "nom", 140, titreColonne(Traduire("FicAssouplissementParMatiereNom")), nullptr,
      [this](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
        // Grid rows count from 0 with the titles, ranks from 1 without them: with one fixed row,
        // grid row 1 is rank 1 and shows Classes[0]. The title row gives rank 0 and is rejected
        // below.
        const int rang = ligne - l.FixedRows() + 1;
        if (rang < 1 || static_cast<std::size_t>(rang) > Classes.size()) return;
        l.Canvas().EcrireTexteCellule(
            r, 3, 1, WinClasse::NomClasse(Classes[static_cast<std::size_t>(rang - 1)]),
            DT_LEFT | DT_VCENTER);
      },
      nullptr, "");
  preparer(ListeClasses, true);
  ListeClasses->SurSelection = [this](TZemCustomList&) { ListeClassesSurSelection(); };

  ListeMatieres = new TXeSkinListe(c);
  ListeMatieres->setObjectName(QStringLiteral("ListeMatieres"));
  ListeMatieres->AjouterColonne(
      "coche", 18, titreColonne(""), nullptr,
      [this](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
        TCanevas& canevas = l.Canvas();
        canevas.RemplirRect(r);
        const int rang = ligne - l.FixedRows() + 1;
        if (rang < 1 || rang > NombreMatieresVisibles()) return;
        const TMatiereListee& m = MatiereDeLigne(rang);
        // Green means softened everywhere it applies, grey softened only in part, and no picture
        // that nothing is softened.
        const QPixmap* image = m.Assouplie ? (m.NonAssouplie ? &cocheGrise_ : &cocheVerte_) : nullptr;
        if (image != nullptr)
          canevas.DessinerImage(QPoint(r.left() + (r.width() - image->width()) / 2,
                                       r.top() + (r.height() - image->height()) / 2),
                                *image);
      },
      nullptr, "");
  // One painter serves both text columns; the flag picks the code or the label. It is copied into
  // the inner lambda, since the parameter is gone by the time a cell is painted.
  auto texte = [this](bool code) {
    return [this, code](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
      const int rang = ligne - l.FixedRows() + 1;
      if (rang < 1 || rang > NombreMatieresVisibles()) return;
      const TMatiereListee& m = MatiereDeLigne(rang);
      l.Canvas().EcrireTexteCellule(r, 3, 1, code ? m.Code : m.Libelle, DT_LEFT | DT_VCENTER);
    };
  };
  ListeMatieres->AjouterColonne("code", 60, titreColonne(Traduire("FicAssouplissementParMatiereCode")),
                                nullptr, texte(true), nullptr, "");
  ListeMatieres->AjouterColonne("libelle", 280,
                                titreColonne(Traduire("FicAssouplissementParMatiereLibelle")),
                                nullptr, texte(false), nullptr, "");
  preparer(ListeMatieres, false);
  // A click in the tick column ticks or unticks the row's subject.
  ListeMatieres->OnMouseUp = [this](TZemCustomList& l, Qt::MouseButton, Qt::KeyboardModifiers,
                                    int x, int y) {
    // Starting from -1 lets the test below reject a click for which no cell is filled in.
    int colonne = -1;
    int ligne = -1;
    l.MouseToCell(x, y, colonne, ligne);
    // The column is recognised by its name, not its position, so the test doesn't depend on the
    // order of the columns. The row test keeps clicks on the titles from toggling a subject.
    if (colonne >= 0 && ligne >= l.FixedRows() &&
        ListeMatieres->NomColonneAffichee(colonne + 1) == "coche")
      BasculerMatiere(ligne - l.FixedRows() + 1);
  };
  ListeMatieres->SetNombreTris(1);
  ListeMatieres->SetColonneTri(1, "libelle");
  // Attached after the initial sort column is set, so the handler can't run before the lists are
  // filled.
  ListeMatieres->SurTrierColonnes = [this](TXeSkinListe&, int) { ListeMatieresSurTrierColonnes(); };

  ListeClasses->setGeometry(10, 72, 160, 300);
  ListeMatieres->setGeometry(180, 72, ListeMatieres->LargeurNecessaire(), 300);
  // The window's width follows from the subject list. If its columns need 380 pixels, the list
  // spans 180 to 559 because QRect's right edge is inclusive, the width becomes 569 and the button
  // starts at 449.
  const int largeur = ListeMatieres->geometry().right() + 10;
  // The texts above the lists end within the window: the notice wraps on
  // its two lines, the subjects' title ends with their list.
  LabelCochez->setGeometry(10, 8, largeur - 20, 36);
  PanelLabelMatieres->setGeometry(180, 50, ListeMatieres->width(), 20);
  ButtonValider = ControlesFiches::Bouton(c, "ButtonValider",
                                          Traduire("FicAssouplissementParMatiereValider"), mrOk,
                                          QRect(largeur - 120, 382, 110, 26));
  SetClientSize(largeur, 418);
  // The order matters: the class rows need the size of Classes, and the selection handler needs
  // both the subjects and the class rows. It is called directly so that the subject list matches
  // the initial selection without waiting for an event.
  ConstruireListes();
  ListeClasses->InitialiserLignes(static_cast<int>(Classes.size()), 0, 0);
  ListeClassesSurSelection();
}

TFicheAssouplissementParMatiere::~TFicheAssouplissementParMatiere() = default;

// Gathers the classes and subjects named by constraints of the requested kinds. The callback
// returns false on each path, as no record should end the walk.
void TFicheAssouplissementParMatiere::ConstruireListes() {
  namespace C = WinContrainteMatiereClasse;
  std::vector<std::uint32_t> classes;
  std::vector<std::uint32_t> matieres;
  C::Unite().Parcourir(0, [&] {
    const TContrainteMatiereClasse& k = *C::Unite().Tampon();
    if (k.Classe == 0 || !AM::GenreRetenu(GenresContraintes, k.Incompatibilite)) return false;
    const std::uint32_t classe = k.Classe;
    const std::uint32_t m1 = k.Matiere1;
    const std::uint32_t m2 = k.Matiere2;
    // One related subject is enough to keep the constraint, and both its subjects are then listed.
    // The one the class doesn't have stays hidden for that class, because
    // MatiereDansContraintesDeClasse tests the relation for each subject separately.
    if (!WinRelationClasseMatiere::AllerALaRelationClasseMatiere(classe, m1) &&
        !WinRelationClasseMatiere::AllerALaRelationClasseMatiere(classe, m2))
      return false;
    if (std::find(classes.begin(), classes.end(), classe) == classes.end())
      classes.push_back(classe);
    // A zero subject is an empty slot, and the search drops a subject already met in another
    // constraint or in the first slot of this one.
    for (const std::uint32_t m : {m1, m2})
      if (m != 0 && std::find(matieres.begin(), matieres.end(), m) == matieres.end())
        matieres.push_back(m);
    return false;
  });
  // The classes by name.
  std::vector<std::pair<std::string, std::uint32_t>> noms;
  for (const std::uint32_t c : classes) noms.emplace_back(WinClasse::NomClasse(c), c);
  // Pairs compare by name, then by number, so classes sharing a name keep a definite order. The
  // row painter and ClassesSelectionnees both use the position in Classes as the row's rank, so
  // reordering it later would require refreshing the list.
  std::sort(noms.begin(), noms.end());
  Classes.clear();
  for (const auto& [nom, c] : noms) Classes.push_back(c);
  Matieres.clear();
  for (const std::uint32_t m : matieres) {
    TMatiereListee l;
    l.Matiere = m;
    l.Code = WinMatiere::Unite().Valeur(m, &TMatiere::Code);
    l.Libelle = WinMatiere::Unite().Valeur(m, &TMatiere::Libelle);
    Matieres.push_back(l);
  }
  Trier();
}

// True when the class has the subject and at least one of its constraints of the requested kinds
// names it in either slot. It reads the same C::Unite() buffer as ConstruireListes, which doesn't
// call it during its own walk.
bool TFicheAssouplissementParMatiere::MatiereDansContraintesDeClasse(std::uint32_t classe,
                                                                     std::uint32_t matiere) const {
  namespace C = WinContrainteMatiereClasse;
  if (!WinRelationClasseMatiere::AllerALaRelationClasseMatiere(classe, matiere)) return false;
  return C::ParcourirContraintesDeClasse(classe, [&] {
    const TContrainteMatiereClasse& k = *C::Unite().Tampon();
    return AM::GenreRetenu(GenresContraintes, k.Incompatibilite) &&
           (k.Matiere1 == matiere || k.Matiere2 == matiere);
  });
}

// Selected rows are numbered from 1, and so are the ranks they return; ranks outside Classes are
// skipped. With nothing selected the result is empty, which hides all the subjects.
std::vector<std::uint32_t> TFicheAssouplissementParMatiere::ClassesSelectionnees() const {
  std::vector<std::uint32_t> classes;
  for (int i = 1; i <= ListeClasses->NombreLignesSelectionnees(); ++i) {
    const int rang = ListeClasses->LigneSelectionnee(i);
    if (rang >= 1 && static_cast<std::size_t>(rang) <= Classes.size())
      classes.push_back(Classes[static_cast<std::size_t>(rang - 1)]);
  }
  return classes;
}

// Checks each pair of selected class and type, and raises one flag or the other. With types 16, 17
// and 18 and two classes, one fully softened and the other not at all, both flags end up true and
// the tick is grey. Classes whose constraints don't name the subject are left out, so they can't
// turn a green tick grey.
void TFicheAssouplissementParMatiere::CalculerEtat(TMatiereListee& m) const {
  m.Assouplie = false;
  m.NonAssouplie = false;
  for (const std::uint32_t classe : ClassesSelectionnees()) {
    if (!MatiereDansContraintesDeClasse(classe, m.Matiere)) continue;
    for (const std::uint8_t t : TypesAssouplis)
      (WinRelationAssouplissementMatiereRessource::EstMatiereAssouplie(
           t, AM::GenreClasseAssouplie, classe, m.Matiere)
           ? m.Assouplie
           : m.NonAssouplie) = true;
  }
}

void TFicheAssouplissementParMatiere::Trier() {
  // The visible subjects first, then by the sort's keys.
  const auto cle = [this](const TMatiereListee& m) {
    // Ranks the ticks for an ascending sort: 0 when no class or type applies, 1 not softened, 2
    // partly, 3 fully, so green ticks come last.
    const int coche = m.Assouplie ? (m.NonAssouplie ? 2 : 3) : (m.NonAssouplie ? 1 : 0);
    // False sorts before true, hence the negated Visible. The branches must all yield the same
    // tuple type, which is why the 0 and the empty string fill unused places.
    return ModeTri == 2   ? std::tuple{!m.Visible, 0, m.Code, m.Libelle}
           : ModeTri == 3 ? std::tuple{!m.Visible, coche, m.Code, std::string()}
                          : std::tuple{!m.Visible, 0, m.Libelle, m.Code};
  };
  std::stable_sort(Matieres.begin(), Matieres.end(),
                   [&cle](const TMatiereListee& a, const TMatiereListee& b) {
                     return cle(a) < cle(b);
                   });
}

int TFicheAssouplissementParMatiere::NombreMatieresVisibles() const {
  return static_cast<int>(std::count_if(Matieres.begin(), Matieres.end(),
                                        [](const TMatiereListee& m) { return m.Visible; }));
}

// The row must lie between 1 and NombreMatieresVisibles; callers check it, as the index isn't
// tested here. It holds only while Matieres is sorted with the visible subjects first.
const TFicheAssouplissementParMatiere::TMatiereListee& TFicheAssouplissementParMatiere::MatiereDeLigne(
    int ligne) const {
  return Matieres[static_cast<std::size_t>(ligne - 1)];
}

// Recomputes visibility, ticks and the count for the new selection. Both flags feed the sort key,
// so they are set before Trier, and the row count is given only once the visible subjects are in
// front.
void TFicheAssouplissementParMatiere::ListeClassesSurSelection() {
  const std::vector<std::uint32_t> classes = ClassesSelectionnees();
  cochees_ = 0;
  for (TMatiereListee& m : Matieres) {
    m.Visible = std::any_of(classes.begin(), classes.end(), [&](std::uint32_t c) {
      return MatiereDansContraintesDeClasse(c, m.Matiere);
    });
    CalculerEtat(m);
    // Grey ticks count too, since Assouplie is also true for a partly softened subject.
    if (m.Visible && m.Assouplie) ++cochees_;
  }
  Trier();
  ListeMatieres->GetLibelleSelection()->SetCaption(std::to_string(cochees_));
  ListeMatieres->InitialiserLignes(NombreMatieresVisibles(), 0, 0);
  ListeMatieres->Invalider();
}

// Softens or restores the row's subject for the selected classes and all the types. The list isn't
// sorted again, so the row stays under the mouse even when sorting by tick, and the reference to
// the subject stays valid.
void TFicheAssouplissementParMatiere::BasculerMatiere(int ligne) {
  if (ligne < 1 || ligne > NombreMatieresVisibles()) return;
  TMatiereListee& m = Matieres[static_cast<std::size_t>(ligne - 1)];
  const bool avant = m.Assouplie;
  // Green is unticked; empty and grey are ticked for every selected class.
  const bool assouplir = !(m.Assouplie && !m.NonAssouplie);
  for (const std::uint32_t classe : ClassesSelectionnees())
    for (const std::uint8_t t : TypesAssouplis)
      WinRelationAssouplissementMatiereRessource::ModifierAssouplissementMatiere(
          t, AM::GenreClasseAssouplie, classe, m.Matiere, assouplir);
  // The state is read back from the relation rather than assumed, so the tick shows what is
  // actually recorded.
  CalculerEtat(m);
  // The count moves only when Assouplie flips: empty to green adds one, green to empty removes
  // one, and grey to green changes nothing because grey was already counted.
  if (avant && !m.Assouplie) --cochees_;
  if (!avant && m.Assouplie) ++cochees_;
  ListeMatieres->GetLibelleSelection()->SetCaption(std::to_string(cochees_));
  ListeMatieres->Invalider();
}

void TFicheAssouplissementParMatiere::ListeMatieresSurTrierColonnes() {
  const std::string colonne = ListeMatieres->GetColonneTri(1);
  // Any column other than the code and the tick falls back to sorting by label. Sorting changes
  // only the order, so a repaint is enough and the row count stays as it is.
  ModeTri = colonne == "code" ? 2 : colonne == "coche" ? 3 : 1;
  Trier();
  ListeMatieres->Invalider();
}

}  // namespace zem
