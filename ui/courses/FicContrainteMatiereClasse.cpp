/*
 * Shows a table of classes against the rules between two subjects A and B, and lets the user
 * change them by clicking. Incorporer builds the form and moves its panel into the host's panel;
 * Actualiser then passes the current pair to Remplir, which lists and sorts the classes. Cells are
 * not cached: drawing asks TexteCellule, which reads WinCntMatiere each time. A click goes through
 * CliquerCellule, or SaisieGenerale for the general-entry row, writes through WinCntMatiere and
 * ends in Changement, which marks the base modified and refills. Detacher must take the panel back
 * before the form is freed, since the list's handlers capture the form.
 */
#include "ui/courses/FicContrainteMatiereClasse.h"

#include <QEvent>
#include <QFont>

#include <algorithm>
#include <array>

#include "framework/Traduction.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/resources/WinDuree.h"
#include "model/resources/WinMatiere.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/courses/DessinsContraintes.h"
#include "ui/courses/FicCntMa.h"
#include "ui/courses/FicSaisieRapideContrainte.h"
#include "ui/courses/WinCntMatiere.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

namespace FicContrainteMatiereClasse {

// Registered by Initialiser. The constructor and the two column tables below refer to these
// entries by key, so a key renamed here has to be renamed there too.
const Traduction::TTexte Textes[] = {
    {"FicContrainteMatiereClasseIC", "Contraintes par classe"},
    {"FicContrainteMatiereClasseClasse", "Classe"},
    {"FicContrainteMatiereClasseDemiJ", "½ J"},
    {"FicContrainteMatiereClasseJ", "J"},
    {"FicContrainteMatiereClasse2J", "2 J"},
    {"FicContrainteMatiereClasse12", "A>B"},
    {"FicContrainteMatiereClasse21", "B>A"},
    {"FicContrainteMatiereClasseMaxDemiJ", "Max ½ J"},
    {"FicContrainteMatiereClasseMaxJ", "Max J"},
    {"FicContrainteMatiereClasseAucun", "Aucun"},
    {"FicContrainteMatiereClasseBoutonAnnuler", "Annuler"},
    {"FicContrainteMatiereClasseMaxHeures", "Maximum d'heures"},
    {"FicContrainteMatiereClasseCntMemeDemiJournee1", "Pas dans la même demi-journée"},
    {"FicContrainteMatiereClasseCntMemeJournee1", "Pas le même jour"},
    {"FicContrainteMatiereClasseCntDeuxJours1", "Pas à moins de deux jours"},
    {"FicContrainteMatiereClasseCntSuccessionInterdite1", "Succession interdite"},
    {"FicContrainteMatiereClasseMaxHoraireDemiJournee1", "Maximum d'heures par demi-journée"},
    {"FicContrainteMatiereClasseMaxHoraireJournee1", "Maximum d'heures par jour"},
};

namespace {
// Whether the panel is inside the subjects display; a form that exists
// without it waits to be freed.
bool Incorpore = false;
}  // namespace

}  // namespace FicContrainteMatiereClasse

using Traduction::Traduire;
namespace CM = WinCntMatiere;
using DessinsContraintes::Consultation;
using DessinsContraintes::DessinerImageCentree;
using DessinsContraintes::Ecrire;

// (Named apart: the screens are compiled together.)
namespace FicContrainteMatiereClasse {
namespace {

// Indexed by rule column, that is the list column minus 1: list column "C1" takes entry 0. The
// order must follow the column codes of WinCntMatiere, because the same index is passed to its
// functions.
const char* const TitresColonnes[CM::NombreColonnes] = {
    "FicContrainteMatiereClasseDemiJ", "FicContrainteMatiereClasseJ",
    "FicContrainteMatiereClasse2J",    "FicContrainteMatiereClasse12",
    "FicContrainteMatiereClasse21",    "FicContrainteMatiereClasseMaxDemiJ",
    "FicContrainteMatiereClasseMaxJ"};
// Same index as the titles. The two succession columns share one text; only their titles tell the
// directions apart.
const char* const BullesColonnes[CM::NombreColonnes] = {
    "FicContrainteMatiereClasseCntMemeDemiJournee1",
    "FicContrainteMatiereClasseCntMemeJournee1",
    "FicContrainteMatiereClasseCntDeuxJours1",
    "FicContrainteMatiereClasseCntSuccessionInterdite1",
    "FicContrainteMatiereClasseCntSuccessionInterdite1",
    "FicContrainteMatiereClasseMaxHoraireDemiJournee1",
    "FicContrainteMatiereClasseMaxHoraireJournee1"};

// Column widths by display width (1 to 7): the class, each rule and each
// maximum column.
constexpr std::array<int, 7> LargeursClasse = {120, 120, 100, 175, 100, 100, 100};
constexpr std::array<int, 7> LargeursRegle = {25, 25, 30, 35, 35, 35, 50};
constexpr std::array<int, 7> LargeursMaximum = {32, 36, 42, 50, 50, 50, 71};
// The list's vertical scroll bar.
constexpr int LargeurAscenseur = 24;

// Turns the 1-based display width into an index for the three width arrays, with out-of-range
// values brought to the nearest end: 0 gives index 0, 4 gives 3, 9 gives 6.
std::size_t IndiceLargeur(const TypeTailleAffichage& taille) {
  return static_cast<std::size_t>(std::clamp(taille.IndiceLargeur, 1, 7) - 1);
}

// One class column, five rule columns, two maximum columns and the scroll bar. For index 0: 120 +
// 5 * 25 + 2 * 32 + 24 = 333. Dimensionner has to apply the same widths, or the width announced no
// longer matches the list.
std::int32_t LargeurTableau(std::size_t w) {
  return LargeursClasse[w] + 5 * LargeursRegle[w] + 2 * LargeursMaximum[w] + LargeurAscenseur;
}

// List column 3 is named "C3". The sort and click handlers read the number back from the name and
// subtract 1, so "C3" means rule column 2 and "C0", the class column, gives -1.
std::string NomColonne(int c) {
  std::string nom = std::to_string(c);
  nom.insert(nom.begin(), 'C');
  return nom;
}

}  // namespace
}  // namespace FicContrainteMatiereClasse

TFicheContrainteMatiereClasse::TFicheContrainteMatiereClasse(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FicheContrainteMatiereClasse"));
  setWindowTitle(VersQString(Traduire("FicContrainteMatiereClasseIC")));
  // Only the first form alive registers itself. Incorporer relies on this pointer being null again
  // once the previous form is deleted.
  if (FicContrainteMatiereClasse::FicheContrainteMatiereClasse == nullptr)
    FicContrainteMatiereClasse::FicheContrainteMatiereClasse = this;
  PanelContrainteMatiereClasse = new QWidget(this);
  PanelContrainteMatiereClasse->setObjectName(QStringLiteral("PanelContrainteMatiereClasse"));
  // The panel lives in another widget once incorporated, so its resizes are not the form's own;
  // the filter is what lays out the title and the list.
  PanelContrainteMatiereClasse->installEventFilter(this);
  TitreContrainteMatiereClasse = new TXeSkinPanelTitre(PanelContrainteMatiereClasse);
  TitreContrainteMatiereClasse->setObjectName(QStringLiteral("TitreContrainteMatiereClasse"));
  TitreContrainteMatiereClasse->SetTypeTitre(TT_Principal);
  TitreContrainteMatiereClasse->SetBoutonFermer(false);
  TitreContrainteMatiereClasse->SetCaption(Traduire("FicContrainteMatiereClasseIC"));
  // Read once here: it fixes the number of fixed rows and whether a click handler exists for the
  // whole life of the form. SaisieGenerale and CliquerCellule test the mode again themselves.
  const bool consultation = Consultation();
  // A title row, then (unless in consultation) the general-entry row.
  auto* l = DessinsContraintes::CreerListe(PanelContrainteMatiereClasse,
                                           {.Nom = "ListeContrainteMatiereClasse",
                                            .MultiSelection = true,
                                            .Creation = false,
                                            .CreationCourt = {},
                                            .CreationLong = {},
                                            .LignesFixes = consultation ? 1 : 2,
                                            .Plage = true});
  ListeContrainteMatiereClasse = l;
  // Column 0 is the class, 1 to 5 the yes/no rules, 6 and 7 the maxima. The tests c >= 6 and c < 6
  // here and in Dimensionner depend on that split.
  for (int c = 0; c <= CM::NombreColonnes; ++c) {
    const char* titre = c == 0 ? "FicContrainteMatiereClasseClasse"
                               : FicContrainteMatiereClasse::TitresColonnes[c - 1];
    l->AjouterColonne(
        FicContrainteMatiereClasse::NomColonne(c), c == 0 ? 100 : (c >= 6 ? 64 : 42),
        [titre, c](TZemCustomList& li, int, int r, TListZemDrawState, const QRect& rect) {
          if (r == 0) Ecrire(li, rect, Traduire(titre), c == 0 ? DT_LEFT : DT_CENTER, true);
          // The general-entry row's pencil.
          if (r == 1 && c > 0) DessinerImageCentree(li, rect, "crayon");
        },
        nullptr,
        [this, c, consultation](TZemCustomList& li, int, int ligne, TListZemDrawState,
                                const QRect& r) {
          const int rang = ligne - li.FixedRows() + 1;
          if (rang < 1) return;
          // Even lines get the secondary colour in the class column only; a selected row is left
          // out so that its selection colour stays visible.
          if (c == 0 && (ligne & 1) == 0 && !consultation && !li.EstSelectionnee(rang))
            li.Canvas().CouleurPinceau = TXeSkinListe::CouleurSecondaire(&li);
          const std::string texte = TexteCellule(rang, c);
          // For a rule column the "X" from TexteCellule is never written: it only says that the
          // cross image is to be drawn. The background is filled first because no text call does
          // it here.
          if (c > 0 && c < 6) {
            li.Canvas().RemplirRect(r);
            if (!texte.empty()) DessinerImageCentree(li, r, "CocheCroixRouge");
          } else {
            Ecrire(li, r, texte, c == 0 ? DT_LEFT : DT_CENTER);
          }
        },
        nullptr,
        Traduire(c == 0 ? "FicContrainteMatiereClasseClasse"
                        : FicContrainteMatiereClasse::BullesColonnes[c - 1]));
  }
  l->SetNombreTris(1);
  l->SetColonneTri(1, "C0");
  // Keeps the sort column as a rule column number, -1 standing for the class column or for no
  // column, then refills with the same pair so that Remplir applies the new order.
  l->SurTrierColonnes = [this](TXeSkinListe& sender, int) {
    const std::string nom = sender.GetColonneTri(1);
    colonneTri_ = nom.size() > 1 ? std::stoi(nom.substr(1)) - 1 : -1;
    Remplir(matiereA_, matiereB_);
  };
  if (!consultation)
    l->OnMouseDown = [this](TZemCustomList& li, Qt::MouseButton bouton, TShiftState, int x, int y) {
      if (bouton != Qt::LeftButton) return;
      // The cell under the mouse, in the list's own coordinates.
      int colonne = -1, ligne = -1;
      li.MouseToCell(x, y, colonne, ligne);
      if (colonne < 1 || ligne < 1) return;
      // The column is identified by the name of the displayed column rather than by its position,
      // so the rule edited is the one shown under the mouse. The name lookup counts from 1, the
      // mouse cell from 0.
      const std::string nom = ListeContrainteMatiereClasse->NomColonneAffichee(colonne + 1);
      if (nom.size() < 2) return;
      const int c = std::stoi(nom.substr(1)) - 1;
      if (c < 0) return;
      CliquerCellule(ligne - li.FixedRows() + 1, c);
    };
  PanelContrainteMatiereClasse->hide();
}

TFicheContrainteMatiereClasse::~TFicheContrainteMatiereClasse() {
  // A form that is not the registered one must leave the shared pointer and flag alone, as they
  // describe another instance.
  if (FicContrainteMatiereClasse::FicheContrainteMatiereClasse == this) {
    FicContrainteMatiereClasse::FicheContrainteMatiereClasse = nullptr;
    FicContrainteMatiereClasse::Incorpore = false;
  }
}

bool TFicheContrainteMatiereClasse::eventFilter(QObject* objet, QEvent* e) {
  if (objet == PanelContrainteMatiereClasse && e->type() == QEvent::Resize)
    PanelContrainteMatiereClassePreResize();
  return QWidget::eventFilter(objet, e);
}

// The title on top, the list 5 pixels below it.
void TFicheContrainteMatiereClasse::PanelContrainteMatiereClassePreResize() {
  const int w = PanelContrainteMatiereClasse->width();
  const int h = PanelContrainteMatiereClasse->height();
  TitreContrainteMatiereClasse->setGeometry(0, 0, w, 22);
  ListeContrainteMatiereClasse->setGeometry(0, 27, w, std::max(h - 27, 0));
}

// Translates selected ranks into class identifiers through classes_, so it is only right while
// classes_ still matches the rows on screen. Ranks outside the list are skipped.
std::vector<std::uint32_t> TFicheContrainteMatiereClasse::ClassesSelectionnees() const {
  std::vector<std::uint32_t> choisies;
  TXeSkinListe& l = *ListeContrainteMatiereClasse;
  for (int i = 1; i <= l.NombreLignesSelectionnees(); ++i) {
    const int rang = l.LigneSelectionnee(i);
    if (rang >= 1 && static_cast<std::size_t>(rang) <= classes_.size())
      choisies.push_back(classes_[static_cast<std::size_t>(rang - 1)]);
  }
  return choisies;
}

// Rank counts from 1 and column is the list's: 0 for the class name, otherwise rule column plus 1.
// An out-of-range rank gives an empty text, so drawing a row that has no class behind it is
// harmless.
std::string TFicheContrainteMatiereClasse::TexteCellule(int rang, int colonne) const {
  if (rang < 1 || static_cast<std::size_t>(rang) > classes_.size()) return {};
  const std::uint32_t classe = classes_[static_cast<std::size_t>(rang - 1)];
  if (colonne == 0) return std::string(WinClasse::Unite().Valeur(classe, &TClasse::Nom));
  const auto c = static_cast<std::uint8_t>(colonne - 1);
  if (CM::ColonneMaximum(c)) {
    // The maximum is held in places and doubled for DureeEnTexte: 3 places are passed as 6. Zero
    // means no maximum and shows as "-".
    const std::int32_t m = CM::Maximum(classe, matiereA_, matiereB_, c);
    return m > 0 ? WinDuree::DureeEnTexte(static_cast<std::uint32_t>(2 * m), false) : "-";
  }
  return CM::Contrainte(classe, matiereA_, matiereB_, c) ? "X" : "";
}

void TFicheContrainteMatiereClasse::Remplir(std::uint32_t matiereA, std::uint32_t matiereB) {
  TXeSkinListe& l = *ListeContrainteMatiereClasse;
  // Must come before classes_ changes: the selection is known by rank, and a new order would
  // attach those ranks to other classes. The identifiers kept here let the same classes be
  // selected again below.
  const std::vector<std::uint32_t> gardees = ClassesSelectionnees();
  matiereA_ = matiereA;
  matiereB_ = matiereB;
  // A missing subject on either side empties the table down to its fixed rows and hides the panel.
  // Detacher uses this with 0, 0.
  if (matiereA_ == 0 || matiereB_ == 0) {
    classes_.clear();
    l.SetRowCount(l.GetFixedRows());
    PanelContrainteMatiereClasse->hide();
    return;
  }
  classes_ = CM::ClassesDuTableau();
  std::vector<std::pair<std::int64_t, std::uint32_t>> cles;
  // Each key is built from the class's position in the unsorted table, the pair and the sort
  // column. Pairs compare by key first, then by class identifier, so equal keys still give a fixed
  // order.
  for (std::size_t i = 0; i < classes_.size(); ++i)
    cles.emplace_back(
        CM::CleTri(classes_[i], static_cast<std::int32_t>(i), matiereA_, matiereB_, colonneTri_),
        classes_[i]);
  std::stable_sort(cles.begin(), cles.end());
  for (std::size_t i = 0; i < cles.size(); ++i) classes_[i] = cles[i].second;
  l.ViderSelection();
  l.SetRowCount(l.GetFixedRows() + static_cast<int>(classes_.size()));
  for (std::size_t i = 0; i < classes_.size(); ++i)
    if (std::find(gardees.begin(), gardees.end(), classes_[i]) != gardees.end())
      l.SelectionnerLigne(static_cast<int>(i) + 1);
  TitreContrainteMatiereClasse->SetCaption(
      std::string(WinMatiere::Unite().Valeur(matiereA_, &TMatiere::Code)) + " / " +
      std::string(WinMatiere::Unite().Valeur(matiereB_, &TMatiere::Code)) + " - " +
      Traduire("FicContrainteMatiereClasseIC"));
  PanelContrainteMatiereClasse->show();
  l.Invalider();
}

// A succession rule has a direction, so its title names both subjects after the rule's text, as "A
// - B", or "B - A" for the reverse column. Other rules get the general title followed by their
// text.
std::string TFicheContrainteMatiereClasse::TitreSaisieRapide(std::uint8_t colonne) const {
  std::string genre;
  WinContrainteMatiereClasse::TexteIncompatibilite(CM::GenreColonne(colonne), genre);
  if (CM::GenreColonne(colonne) != WinContrainteMatiereClasse::SuccessionInterdite) {
    std::string titre = Traduire("FicSaisieRapideContrainteTitre");
    titre += genre;
    return titre;
  }
  std::string a(WinMatiere::Unite().Valeur(matiereA_, &TMatiere::Code));
  std::string b(WinMatiere::Unite().Valeur(matiereB_, &TMatiere::Code));
  if (colonne == CM::ColSuccession21) std::swap(a, b);
  genre += " : ";
  genre += a;
  genre += " - ";
  genre += b;
  return genre;
}

// Applies one answer to many classes at once. The pair and the selection are copied before the
// pop-up opens, so the writes use what was current at the click.
void TFicheContrainteMatiereClasse::SaisieGenerale(int colonne) {
  const std::uint32_t a = matiereA_, b = matiereB_;
  if (a == 0 || b == 0 || colonne < 0 || colonne >= CM::NombreColonnes || Consultation()) return;
  const auto c = static_cast<std::uint8_t>(colonne);
  const std::vector<std::uint32_t> choisies = ClassesSelectionnees();
  const std::vector<std::uint32_t> toutes = CM::ClassesDuTableau();
  if (CM::ColonneMaximum(c)) {
    // Starts as the pre-choice, true when rows are selected, and the pop-up may overwrite it. A
    // cancelled pop-up returns -1 and leaves here with nothing written; 0 goes on and sets the
    // maximum to none for the classes chosen.
    bool surSelection = !choisies.empty();
    const std::int32_t m = FicCntMa::ChoisirMaximum({.DemiJournee = c == CM::ColMaxDemiJournee,
                                                     .SurSelection = &surSelection,
                                                     .SelectionActive = !choisies.empty()});
    if (m < 0) return;
    for (const std::uint32_t classe : surSelection ? choisies : toutes)
      CM::DefinirMaximum(classe, a, b, c, m);
  } else {
    // The pre-choice is worked out on the selected classes, or on the whole table when none is
    // selected. The service is used when it has been supplied, otherwise the quick-entry form is
    // called directly.
    const int pre = CM::PreChoixSaisieRapide(choisies.empty() ? toutes : choisies, a, b, c);
    const int choix = FicCntMa::Services.SaisirRapidement
                          ? FicCntMa::Services.SaisirRapidement(c, pre, !choisies.empty())
                          : FicSaisieRapideContrainte::SaisirRapidement(
                                "FicSaisieRapideContrainte", TitreSaisieRapide(c),
                                FicSaisieRapideContrainte::PreChoix(pre != 0, !choisies.empty()),
                                !choisies.empty());
    if (choix < 0 || choix > 3) return;
    // The low bit picks the classes and the value picks the action: 0 assigns to all, 1 assigns to
    // the selected, 2 removes from all, 3 removes from the selected.
    CM::SaisirRapidement((choix & 1) ? choisies : toutes, a, b, c, choix < 2);
  }
  Changement();
}

void TFicheContrainteMatiereClasse::CliquerCellule(int rang, int colonne) {
  if (matiereA_ == 0 || matiereB_ == 0 || colonne < 0 || colonne >= CM::NombreColonnes ||
      Consultation())
    return;
  // Must be tested before the range check below, which would reject rank 0.
  if (rang == 0) {
    SaisieGenerale(colonne);
    return;
  }
  if (rang < 1 || static_cast<std::size_t>(rang) > classes_.size()) return;
  const auto c = static_cast<std::uint8_t>(colonne);
  const std::uint32_t classe = classes_[static_cast<std::size_t>(rang - 1)];
  if (CM::ColonneMaximum(c)) {
    // No SurSelection is given, so the pop-up offers no choice of rows: the answer concerns the
    // clicked class alone, whatever is selected.
    const std::int32_t m = FicCntMa::ChoisirMaximum({.DemiJournee = c == CM::ColMaxDemiJournee});
    // None chosen where there is none changes nothing.
    if (m < 0 || (m == 0 && CM::Maximum(classe, matiereA_, matiereB_, c) == 0)) return;
    CM::DefinirMaximum(classe, matiereA_, matiereB_, c, m);
  } else {
    CM::Basculer(classe, matiereA_, matiereB_, c);
  }
  Changement();
}

// Called last by both entry methods, after the values are written. When incorporated, the whole
// subjects display is rebuilt, its list of subjects B included; otherwise only this table is
// refilled.
void TFicheContrainteMatiereClasse::Changement() {
  WinFichier::SignalerBaseModifiee();
  if (FicCntMa::FicheContraintesMatiere && FicContrainteMatiereClasse::EstIncorpore())
    FicCntMa::FicheContraintesMatiere->Reconstruire();
  else
    Remplir(matiereA_, matiereB_);
}

// Applies the display size to the list and returns the width it needs. Sizes are set while the
// list is hidden, then it is shown again.
std::int32_t TFicheContrainteMatiereClasse::Dimensionner(const TypeTailleAffichage& taille) {
  const std::size_t w = FicContrainteMatiereClasse::IndiceLargeur(taille);
  TXeSkinListe& t = *ListeContrainteMatiereClasse;
  t.hide();
  t.SetLargeurColonneParNom("C0", FicContrainteMatiereClasse::LargeursClasse[w]);
  for (int c = 1; c <= CM::NombreColonnes; ++c)
    t.SetLargeurColonneParNom(FicContrainteMatiereClasse::NomColonne(c),
                              c >= 6 ? FicContrainteMatiereClasse::LargeursMaximum[w]
                                     : FicContrainteMatiereClasse::LargeursRegle[w]);
  QFont police = t.font();
  police.setPointSize(taille.TaillePolice);
  t.setFont(police);
  // The cells are drawn through the list's canvas, which has a font of its own, so the widget's
  // font alone would not change their size.
  t.GetCanvas().Police.setPointSize(taille.TaillePolice);
  t.SetDefaultRowHeight(taille.HauteurLigne);
  t.show();
  return FicContrainteMatiereClasse::LargeurTableau(w);
}

namespace FicContrainteMatiereClasse {

// Builds a new form only when none is incorporated; a second call just refreshes the table and
// does not move the panel to the widget given.
void Incorporer(QWidget* panel) {
  if (!panel) return;
  TFicheContrainteMatiereClasse*& f = FicheContrainteMatiereClasse;
  if (!Incorpore) {
    // A form given back earlier and not freed yet goes now.
    delete f;
    // f is a reference to the shared pointer. Deleting the old form has set it back to null
    // through the destructor, so the constructor can register the new one.
    f = new TFicheContrainteMatiereClasse;
    f->PanelContrainteMatiereClasse->hide();
    f->PanelContrainteMatiereClasse->setParent(panel);
    Incorpore = true;
  }
  Actualiser();
}

// Gives the panel back to the form, so that Qt frees both together and the host no longer owns it.
// The shared pointer stays set until the deferred deletion runs, which is why EstIncorpore tests
// the flag too.
void Detacher() {
  TFicheContrainteMatiereClasse* f = FicheContrainteMatiereClasse;
  if (!f || !Incorpore) return;
  f->PanelContrainteMatiereClasse->hide();
  f->Remplir(0, 0);
  f->PanelContrainteMatiereClasse->setParent(f);
  Incorpore = false;
  // It may be one of its own handlers that took the subject away.
  f->deleteLater();
}

bool EstIncorpore() { return Incorpore && FicheContrainteMatiereClasse != nullptr; }

// Without a subjects display both subjects are 0, and Remplir then empties and hides the table.
void Actualiser() {
  TFicheContrainteMatiereClasse* f = FicheContrainteMatiereClasse;
  if (!f) return;
  const TFicheContraintesMatiere* cm = FicCntMa::FicheContraintesMatiere;
  f->Remplir(cm ? cm->MatiereA() : 0, cm ? FicCntMa::MatiereB : 0);
}

// With a form this also resizes its list; without one it only computes. Both ways give the same
// width for the same size.
std::int32_t LargeurNecessaire(const TypeTailleAffichage& taille) {
  if (FicheContrainteMatiereClasse) return FicheContrainteMatiereClasse->Dimensionner(taille);
  return LargeurTableau(IndiceLargeur(taille));
}

void Initialiser() { Traduction::AjouterTextes(Textes); }

void Finaliser() {
  // Its panel back from the subjects display first: the panel's lists call
  // this form.
  Detacher();
  // Detacher may just have scheduled this deletion; deleting a QObject directly drops its pending
  // deferred delete, so it is not freed twice.
  delete FicheContrainteMatiereClasse;
  FicheContrainteMatiereClasse = nullptr;
  Incorpore = false;
}

}  // namespace FicContrainteMatiereClasse
}  // namespace zem
