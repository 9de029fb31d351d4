/*
 * Shows the weekly unavailabilities of a course, of one resource or of several combined, and lets
 * the mouse paint or erase them. Both constructors collect resources by genre, drop those without
 * any unavailability and call Construire, which builds the controls and the first display.
 * LireSelection decides what is shown and edited: Calculer fills occupation_ or occupationCours_
 * from it, and drawing and mouse handling read the same one. A stroke runs through SourisBas,
 * SourisDeplacee and SourisHaut, is held by trace_ meanwhile, and reaches the base through
 * Enregistrer. The brush and the fortnight live in options_, a reference that must outlive the
 * form.
 */
#include "solver/coherence/windows/FicIndisponibilites.h"

#include <QEvent>
#include <QLabel>
#include <QResizeEvent>

#include <algorithm>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDispo.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinRessource.h"
#include "store/NetBase.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/grids/GrilleZoom.h"
#include "ui/grids/BoutonsPinceaux.h"
#include "ui/grids/PeintureDispo.h"
#include "ui/grids/WinGrill.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeCustomGrille.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XebsSkinComboBox.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace T = WinTraceDispo;
namespace D = WinDisponibilite;

// The same keys are spelled out again in the calls below, so renaming one means changing both
// places. Initialiser has to register the table before a form asks for its captions.
const Traduction::TTexte TextesFicIndisponibilites[] = {
    {"FicIndisponibilites_RS_Indisponibilites", "Indisponibilités"},
    {"FicIndisponibilites_RS_IndispoDure", "Indisponibilités"},
    {"FicIndisponibilites_RS_IndispoSouple", "Optionnelles"},
    {"FicIndisponibilites_RS_FreqH", "H"},
    {"FicIndisponibilites_RS_FreqQ1", "Q1"},
    {"FicIndisponibilites_RS_FreqQ2", "Q2"},
    {"FicIndisponibilites_RS_Cours", "Cours"},
    {"FicIndisponibilites_RS_IndisposCombinees", "Indisponibilités combinées"},
};

// Doubles as an index into ressources_ and as the genre LireSelection returns. With a course
// number it means that course, with 0 the combined view.
constexpr std::uint8_t GenreCours = 1;

// The name stays empty when the genre has no table, when the table has no handle or when no record
// answers to the number, so a caption built from it can be blank.
std::string NomDeRessource(std::uint8_t genre, std::uint32_t numero) {
  std::string nom;
  TUniteTable* u = WinRessource::UniteRessource(GenreDe(genre));
  if (u != nullptr && u->Handle())
    u->AppliquerA(numero, [&] {
      nom = u->LibelleCourant();
      return true;
    });
  return nom;
}

// Keeps the list sorted and free of duplicates: 3 put into {1, 5} gives {1, 3, 5}, and a second 3
// changes nothing. The list must already be sorted for the search to work.
void Inserer(std::vector<std::uint32_t>& liste, std::uint32_t numero) {
  const auto i = std::lower_bound(liste.begin(), liste.end(), numero);
  if (i == liste.end() || *i != numero) liste.insert(i, numero);
}

// The resource holds a hard or an optional unavailability during W.
bool AvecIndisponibilite(std::uint8_t genre, std::uint32_t numero,
                         const TypeDomaineHebdomadaire& w) {
  // Hard unavailabilities are tried first. The callback accepts the first one it is given, so a
  // single one is enough, and the optional ones are looked at only when no hard one was found.
  for (int g : {int{D::GD_IndisponibiliteDure}, int{D::GD_IndisponibiliteSouple}})
    if (D::ParcourirDisponibilitesRessourceDuGenre(
            genre, numero, g, [](void*) { return true; }, nullptr, false, w, false))
      return true;
  return false;
}

int PlacesDuJour() { return T::PlacesParJour(); }

}  // namespace

// Two numberings meet in this class: here 1 means the A weeks, 2 the B weeks and anything else
// both, while options_.Quinzaine() uses 0, 1 and 2 for A, B and all. The result is cut down to the
// weeks selected at the moment of the call, so it can be empty and can differ from one call to the
// next.
TypeDomaineHebdomadaire TFormIndisponibilites::SemainesAffichees(std::uint8_t genre) {
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const TypeDomaineHebdomadaire affichees = WinDomaine::SemainesSelectionnees;
  switch (genre) {
    case 1:
      return affichees * infos.SemainesQ1;
    case 2:
      return affichees * infos.SemainesQ2;
    default:
      return affichees * (infos.SemainesQ1 + infos.SemainesQ2);
  }
}

TFormIndisponibilites::TFormIndisponibilites(std::uint8_t genre,
                                             IOptionsEditionIndisponibilites& options,
                                             const TypeDomaineHebdomadaire& semaines,
                                             const std::vector<std::uint32_t>& liste,
                                             std::uint8_t genreListe, std::uint32_t element)
    : options_(options), semaines_(semaines) {
  // The genre is tested before it indexes the five lists, and 0 stands for no element. A course
  // lands in ressources_[1], where ConstruireSelectionneur picks it up as cours_.
  if (genre < 5 && element != 0) Inserer(ressources_[genre], element);
  if (genreListe != GenreCours && genreListe < 5)
    for (std::uint32_t n : liste) ressources_[genreListe].push_back(n);
  // Only a course brings further resources, taken from its relations over the weeks asked for.
  // Without a handle on the course table the form keeps just what the caller named.
  if (genre == GenreCours && element != 0 && WinCours::Unite().Handle()) {
    WinRelationCoursRessource::ParcourirRessourcesDuCours(
        element,
        [&](TInfosRessourceParcourue& infos) {
          std::uint32_t n = infos.Numero;
          switch (infos.Genre) {
            case TGenreRessource::Professeur:
              Inserer(ressources_[0], n);
              break;
            case TGenreRessource::PartieDeClasse:
              // A part of a class counts as its class.
              n = 0;
              // If the part cannot be read, n stays 0 and the test under Classe drops it, so a
              // part's own number does not enter the list of classes. Two parts of class 7 give a
              // single 7, as Inserer refuses duplicates.
              WinPartieDeClasse::Unite().AppliquerA(infos.Numero, [&] {
                n = WinPartieDeClasse::Unite().Tampon()->Classe;
                return true;
              });
              [[fallthrough]];
            case TGenreRessource::Classe:
              if (n != 0) Inserer(ressources_[2], n);
              break;
            case TGenreRessource::Salle:
              Inserer(ressources_[4], n);
              break;
            default:
              break;
          }
          return false;
        },
        nullptr, false, false, false, semaines);
  }
  // Must come before Construire, which shapes the chooser by the number of resources left and
  // reads retirees_.
  RetirerRessourcesSansIndisponibilite();
  Construire();
}

TFormIndisponibilites::TFormIndisponibilites(std::uint8_t genre,
                                             IOptionsEditionIndisponibilites& options,
                                             const TypeDomaineHebdomadaire& semaines,
                                             std::uint32_t second, std::uint8_t genreSecond,
                                             std::uint32_t element)
    : options_(options), semaines_(semaines) {
  // Unlike the constructor with a list, a course given here does not bring its teachers, classes
  // and rooms: only the two elements named are collected, and one that is 0 is left out.
  if (genre < 5 && element != 0) Inserer(ressources_[genre], element);
  if (genreSecond < 5 && second != 0) Inserer(ressources_[genreSecond], second);
  RetirerRessourcesSansIndisponibilite();
  Construire();
}

// The QPointer turns null when the box is destroyed elsewhere, and deleting null does nothing, so
// the box is freed once. The explicit delete is needed because Qt's cleanup of children would not
// reach a box that has another parent.
TFormIndisponibilites::~TFormIndisponibilites() {
  // The group box may be lent to the wizard: it goes with the form, unless
  // the wizard's area took it with it.
  delete boite_.data();
}

void TFormIndisponibilites::RetirerRessourcesSansIndisponibilite() {
  // Lists 1 and 3 are not filtered. A course therefore stays even with no unavailability at all,
  // and can still be selected and painted.
  for (std::uint8_t g : {std::uint8_t{0}, std::uint8_t{2}, std::uint8_t{4}}) {
    std::vector<std::uint32_t>& l = ressources_[g];
    const auto fin = std::remove_if(l.begin(), l.end(), [&](std::uint32_t n) {
      return !AvecIndisponibilite(g, n, semaines_);
    });
    // Noted before the erase, after which the comparison would no longer tell.
    // ConstruireSelectionneur uses it to decide whether a lone choice gets a title.
    if (fin != l.end()) retirees_ = true;
    l.erase(fin, l.end());
  }
}

// Runs once per form, at the end of a constructor. Disposer, Calculer and the drawing use most
// control pointers without testing them, so the controls must exist before any of these can run.
void TFormIndisponibilites::Construire() {
  setObjectName(QStringLiteral("FormIndisponibilites"));
  SkinGroupBoxIndispos = new TXeSkinGroupBox(this);
  SkinGroupBoxIndispos->setObjectName(QStringLiteral("SkinGroupBoxIndispos"));
  std::string legende(" ");
  legende += Traduire("FicIndisponibilites_RS_Indisponibilites");
  legende += ' ';
  SkinGroupBoxIndispos->SetCaption(legende);
  // Sized before the filter is installed, since eventFilter leads to Disposer, which needs panels
  // that do not exist yet.
  SkinGroupBoxIndispos->resize(300, 260);
  SkinGroupBoxIndispos->installEventFilter(this);
  boite_ = SkinGroupBoxIndispos;

  PanelOptionEdition = new QWidget(SkinGroupBoxIndispos);
  PanelOptionEdition->setObjectName(QStringLiteral("PanelOptionEdition"));
  int x = 4;
  // The order of the two entries fixes the indices used just below: 0 is the hard brush, 1 the
  // optional one.
  const std::vector<BoutonsPinceaux::TBoutonPinceau> boutons = BoutonsPinceaux::Creer(
      PanelOptionEdition, 2,
      {{"BtnIndisponibilites", "PinceauRouge", "LabelIndispoDure",
        "FicIndisponibilites_RS_IndispoDure", [this] { BtnIndisponibilitesClick(); }},
       {"BtnOptionnelles", "PinceauOrange", "LabelIndispoSouple",
        "FicIndisponibilites_RS_IndispoSouple", [this] { BtnOptionnellesClick(); }}},
      x, 2, 4, 10);
  BtnIndisponibilites = boutons[0].Bouton;
  LabelIndispoDure = boutons[0].Libelle;
  BtnOptionnelles = boutons[1].Bouton;
  LabelIndispoSouple = boutons[1].Libelle;
  // Captures x by reference and moves it on by 52 at each call, so the order of the calls is the
  // order on screen: H at 4, Q1 at 56 and Q2 at 108, each 48 wide with a gap of 4.
  const auto radio = [&](const char* nom, const char* cle) {
    auto* r = new TXeSkinRadioButton(PanelOptionEdition);
    r->setObjectName(VersQString(nom));
    r->SetCaption(Traduire(cle));
    r->setGeometry(x, 30, 48, 18);
    x += 52;
    r->OnClick = [this](TXeCustomCBRB& s) { SkinRadioGroupQuinzaineClick(s); };
    return r;
  };
  // The weeks edited on a row of their own, under the brushes.
  x = 4;
  SkinRadioButtonH = radio("SkinRadioButtonH", "FicIndisponibilites_RS_FreqH");
  SkinRadioButtonQ1 = radio("SkinRadioButtonQ1", "FicIndisponibilites_RS_FreqQ1");
  SkinRadioButtonQ2 = radio("SkinRadioButtonQ2", "FicIndisponibilites_RS_FreqQ2");

  PanelRessources = new QWidget(SkinGroupBoxIndispos);
  PanelRessources->setObjectName(QStringLiteral("PanelRessources"));

  auto* g = new TXeCustomGrille(SkinGroupBoxIndispos);
  GrilleRessource = g;
  g->setObjectName(QStringLiteral("GrilleRessource"));
  g->SetEpaisseurTitreColonnes(18);
  g->SetEpaisseurTitreLignes(40);
  g->LinesColor = clBlack;
  g->SetGrilleColor(WinGrill::CouleurSansTrait);
  g->OnDrawCell = [this](TCustomGrille& grille, int c, int r, const QRect& rect) {
    DessinerCellule(grille, c, r, rect);
  };
  g->SurRequeteSeparateurGrille = [](TCustomGrille& grille, int i, TListCoord cellule) {
    return WinGrill::TypeSeparation(grille, i, cellule);
  };
  WinGrill::DimensionnerGrille(*g, 0);
  g->SurGrilleMouseDown = [this](TCustomGrille&, Qt::MouseButton b, Qt::KeyboardModifiers m, int,
                                 int, TListCoord cellule) { SourisBas(b, m, cellule); };
  g->SurGrilleMouseMove = [this](TCustomGrille&, Qt::MouseButton, Qt::KeyboardModifiers m, int,
                                 int, TListCoord cellule) {
    // The move is passed on as a left-button one whatever the grid reports, so for grid events it
    // is trace_.EnCours() that tells a drag from a mere passage of the mouse.
    SourisDeplacee(Qt::LeftButton, m, cellule);
  };
  g->SurGrilleMouseUp = [this](TCustomGrille&, Qt::MouseButton, Qt::KeyboardModifiers, int, int,
                               TListCoord) { SourisHaut(); };

  // The options as the owner keeps them.
  (options_.GenreIndisponibilite() == D::GD_IndisponibiliteSouple ? BtnOptionnelles
                                                                  : BtnIndisponibilites)
      ->SetEnfonce(true);
  // The radios are set silently because their state comes from options_: a notification would
  // write back the value just read. The value 2, like any other not listed, checks H.
  switch (options_.Quinzaine()) {
    case 0:
      SkinRadioButtonQ1->SetCheckedSansNotification(true);
      break;
    case 1:
      SkinRadioButtonQ2->SetCheckedSansNotification(true);
      break;
    default:
      SkinRadioButtonH->SetCheckedSansNotification(true);
      break;
  }
  // Every displayed week of one kind: nothing to choose.
  const TypeDomaineHebdomadaire toutes = SemainesAffichees(0);
  // With only A weeks selected, kind 1 equals kind 0 and the three radios are hidden. An empty
  // selection makes the sets equal too, with the same result.
  const bool uneSorte = SemainesAffichees(1) == toutes || SemainesAffichees(2) == toutes;
  for (QWidget* r : {static_cast<QWidget*>(SkinRadioButtonH),
                     static_cast<QWidget*>(SkinRadioButtonQ1),
                     static_cast<QWidget*>(SkinRadioButtonQ2)})
    r->setVisible(!uneSorte);
  // The order of these three calls matters. The chooser fixes the height or the absence of its
  // row, which Disposer then lays out, and fills cours_ and elements_, which Calculer reads
  // through LireSelection.
  ConstruireSelectionneur();
  Disposer();
  Calculer();
}

// The shape follows the number of choices, the course and each resource counting for one: a single
// choice gives a title or nothing, two give check boxes, any other number the combo. LireSelection
// looks at which of these pointers is set, so the two methods must change together.
void TFormIndisponibilites::ConstruireSelectionneur() {
  cours_ = ressources_[GenreCours].empty() ? 0 : ressources_[GenreCours].front();
  elements_.clear();
  // Classes come first, then teachers, then rooms. The combo entries are added in this order and
  // LireSelection maps them back by position.
  for (std::uint8_t g : {std::uint8_t{2}, std::uint8_t{0}, std::uint8_t{4}})
    for (std::uint32_t n : ressources_[g]) elements_.emplace_back(g, n);
  const std::size_t n = elements_.size();
  const bool avecCours = cours_ != 0;
  const int largeur = 280;
  if ((!avecCours && n == 1) || (avecCours && n == 0)) {
    // A lone choice gets a title only when some resource was dropped. Otherwise the row is hidden
    // and Disposer leaves its height to the grid.
    if (retirees_) {
      TitreChoix = new QLabel(PanelRessources);
      TitreChoix->setObjectName(QStringLiteral("TitreChoix"));
      TitreChoix->setTextFormat(Qt::PlainText);
      TitreChoix->setText(VersQString(avecCours ? Traduire("FicIndisponibilites_RS_Cours")
                                                : NomDeRessource(elements_[0].first,
                                                                 elements_[0].second)));
      TitreChoix->setGeometry(0, 0, largeur, 20);
      PanelRessources->setFixedHeight(22);
    } else {
      PanelRessources->hide();
    }
    return;
  }
  // Two boxes of 140 are enough here. With a course, box 0 is the course and box 1 is
  // elements_[0]; without one, the boxes are elements_[0] and elements_[1].
  if ((avecCours && n == 1) || (!avecCours && n == 2)) {
    for (int i = 0; i < 2; ++i) {
      auto* b = new TXeSkinCheckBox(PanelRessources);
      b->setObjectName(VersQString("CaseChoix" + std::to_string(i + 1)));
      const std::size_t e = avecCours ? 0 : static_cast<std::size_t>(i);
      b->SetCaption(avecCours && i == 0 ? Traduire("FicIndisponibilites_RS_Cours")
                                        : NomDeRessource(elements_[e].first, elements_[e].second));
      b->setGeometry(i * largeur / 2, 0, largeur / 2, 20);
      // Starts on the course when there is one, otherwise with both boxes checked, which
      // LireSelection reads as the combined view.
      b->SetCheckedSansNotification(!avecCours || i == 0);
      b->OnClick = [this, i](TXeCustomCBRB&) { ChoixModifie(i); };
      CasesChoix[static_cast<std::size_t>(i)] = b;
    }
    PanelRessources->setFixedHeight(22);
    return;
  }
  ComboChoix = new TXebsSkinComboBox(PanelRessources);
  ComboChoix->setObjectName(QStringLiteral("ComboChoix"));
  // Entry 0 is the course or the combined view, and the resources follow from entry 1. When
  // neither a course nor a resource is left, entry 0 is the only one.
  ComboChoix->AjouterElement(Traduire(avecCours ? "FicIndisponibilites_RS_Cours"
                                                : "FicIndisponibilites_RS_IndisposCombinees"));
  for (const auto& [g, r] : elements_) ComboChoix->AjouterElement(NomDeRessource(g, r));
  ComboChoix->SetItemIndex(0);
  ComboChoix->setGeometry(0, 0, largeur, 22);
  ComboChoix->OnChange = [this](TXebsSkinComboBox&) { ChoixModifie(-1); };
  PanelRessources->setFixedHeight(24);
}

// Reads the controls anew at each call, so there is no stored selection to keep in step with them.
// It needs cours_ and elements_ filled beforehand.
std::pair<std::uint8_t, std::uint32_t> TFormIndisponibilites::LireSelection() const {
  if (CasesChoix[0] != nullptr) {
    const bool a = CasesChoix[0]->Checked(), b = CasesChoix[1]->Checked();
    // With a course, box 0 alone settles the matter, because ChoixModifie keeps the two boxes
    // opposite.
    if (cours_ != 0) return a ? std::pair{GenreCours, cours_} : elements_[0];
    if (a && b) return {GenreCours, 0};
    return a ? elements_[0] : elements_[1];
  }
  if (ComboChoix != nullptr) {
    const int i = ComboChoix->ItemIndex();
    // Index 0, or a negative one, gives (1, cours_), which is the combined view when cours_ is 0.
    // Index 3 gives elements_[2].
    if (i <= 0) return {GenreCours, cours_};
    return elements_[static_cast<std::size_t>(i - 1)];
  }
  if (cours_ != 0) return {GenreCours, cours_};
  if (!elements_.empty()) return elements_[0];
  return {GenreCours, 0};
}

// The argument is 0 or 1 for a box and -1 for the combo, which needs no adjustment. The boxes are
// corrected before Calculer because it reads them through LireSelection.
void TFormIndisponibilites::ChoixModifie(int caseCliquee) {
  if (caseCliquee >= 0 && CasesChoix[0] != nullptr) {
    TXeSkinCheckBox* autre = CasesChoix[static_cast<std::size_t>(1 - caseCliquee)];
    const bool a = CasesChoix[0]->Checked(), b = CasesChoix[1]->Checked();
    // The course and its resource exclude each other; one box stays checked.
    if (a && b && cours_ != 0) autre->SetCheckedSansNotification(false);
    // Unchecking the last box checks the other one: two resources can be seen singly or together,
    // but not neither. The change is silent so that this handler is not entered again.
    if (!a && !b) autre->SetCheckedSansNotification(true);
  }
  Calculer();
}

// False for the combined view as well, whose genre is also 1 but whose element is 0. That view
// therefore reads occupation_, as a resource does.
bool TFormIndisponibilites::VueCours() const {
  const auto [g, e] = LireSelection();
  return g == GenreCours && e != 0;
}

// Covers the brush and fortnight controls only and does not block strokes. SourisBas refuses the
// combined view itself, while a course can still be painted with the brush already chosen.
void TFormIndisponibilites::Activer(bool actif) {
  for (QWidget* w : {static_cast<QWidget*>(SkinRadioButtonH),
                     static_cast<QWidget*>(SkinRadioButtonQ1),
                     static_cast<QWidget*>(SkinRadioButtonQ2),
                     static_cast<QWidget*>(BtnIndisponibilites),
                     static_cast<QWidget*>(BtnOptionnelles)})
    w->setEnabled(actif);
}

void TFormIndisponibilites::Calculer() {
  // Both are cleared because only one is filled below, and the other must not keep the cells of
  // the previous selection.
  occupation_ = {};
  occupationCours_ = {};
  const auto [genre, element] = LireSelection();
  // The weeks selected for display, limited to those the form was opened for.
  const TypeDomaineHebdomadaire w = SemainesAffichees(0) * semaines_;
  if (genre != GenreCours && element != 0) {
    bool comptage = false;
    T::RemplirOccupationSemaines({{genre, element}}, w, occupation_, comptage);
    Activer(true);
  } else if (element != 0) {
    // A course's unavailabilities hold over every displayed week.
    if (!SkinRadioButtonH->Checked()) SkinRadioButtonH->SetChecked(true);
    // Disabled while H is checked, the radios cannot be moved to a single fortnight, in agreement
    // with SourisBas, which paints a course over both.
    Activer(false);
    // The course is put alone into a fresh selection, whose diagnostic becomes the occupation
    // shown. Without a handle on the course table, the diagnostic stays as the reset left it.
    TSelectionCours s;
    WinRubri::ReinitialiserSelection(s);
    if (WinCours::Unite().Handle()) {
      WinRubri::AjouterCoursASelection(element, false, s, w);
      WinRubri::CalculerOccupationsSelection(s);
    }
    occupationCours_ = s.Diagnostic;
  } else {
    Activer(false);
    // The combined view merges the teachers, classes and rooms that were kept. When none is left,
    // an occupation is created directly instead of being filled from an empty list.
    std::vector<T::TRessourceChoisie> toutes;
    for (std::uint8_t g : {std::uint8_t{0}, std::uint8_t{2}, std::uint8_t{4}})
      for (std::uint32_t n : ressources_[g]) toutes.emplace_back(g, n);
    bool comptage = false;
    if (toutes.empty())
      WinDispo::CreerOccupation(occupation_);
    else
      T::RemplirOccupationSemaines(toutes, w, occupation_, comptage);
  }
  GrilleRessource->update();
  GrilleRessource->PanneauCellules()->update();
}

// The bit depends on the view as much as on the brush: kind 1 is Bit25 on a course but Bit29 on a
// resource, whereas Bit29 on a course belongs to kind 0. A kind above 2 gives no bit.
std::uint32_t TFormIndisponibilites::DrapeauPinceau() const {
  const bool cours = VueCours();
  switch (options_.GenreIndisponibilite()) {
    case 2:
      return Cellule::Bit30;
    case 1:
      return cours ? Cellule::Bit25 : Cellule::Bit29;
    case 0:
      return cours ? Cellule::Bit29 : Cellule::Bit28;
    default:
      return 0;
  }
}

void TFormIndisponibilites::SourisBas(Qt::MouseButton bouton, Qt::KeyboardModifiers touches,
                                      TListCoord cellule) {
  // A press during a stroke, with another button or with a modifier key is ignored, so trace_ does
  // not get a new start halfway.
  if (trace_.EnCours() || bouton != Qt::LeftButton || touches != Qt::NoModifier) return;
  if (cellule.X < 0 || cellule.Y < 0 || WinFichier::EnConsultation()) return;
  const auto [genre, element] = LireSelection();
  // Element 0 is the combined view, where a cell has no single owner to write to.
  if (element == 0) return;
  const int ppj = PlacesDuJour();
  // Cells are stored day after day: with 8 places a day, day 2 and place 3 give 2 * 8 + 3 = 19.
  // DessinerCellule uses the same formula.
  const auto indice = static_cast<std::size_t>(cellule.X * ppj + cellule.Y);
  const bool cours = genre == GenreCours;
  TOccupation& o = cours ? occupationCours_ : occupation_;
  if (indice >= o.A.size()) return;
  const std::uint32_t pinceau = DrapeauPinceau();
  // A course is painted over both fortnights, a resource over the one the options hold. The start
  // cell is what TraceRetire is given to tell whether the stroke erases or paints.
  const std::uint8_t periode = cours ? T::PeriodeAB : options_.Quinzaine();
  // A stroke that left its start cell and came back to it writes nothing.
  trace_.Commencer(o, ppj, cellule.X, cellule.Y, pinceau, periode,
                   T::TraceRetire(o, indice, pinceau, periode), true, cours);
  GrilleRessource->InvaliderZone({cellule.X, cellule.Y, cellule.X, cellule.Y});
}

void TFormIndisponibilites::SourisDeplacee(Qt::MouseButtons boutons, Qt::KeyboardModifiers touches,
                                           TListCoord cellule) {
  if (!trace_.EnCours() || boutons != Qt::LeftButton || touches != Qt::NoModifier) return;
  if (cellule.X < 0 || cellule.Y < 0) return;
  // Picked again from the selection, this must be the occupation that Commencer was given at the
  // press.
  TOccupation& o = VueCours() ? occupationCours_ : occupation_;
  const TZoneTrace z = trace_.Etendre(o, cellule.X, cellule.Y);
  if (!z.EstVide()) GrilleRessource->InvaliderZone({z.Left, z.Top, z.Right, z.Bottom});
}

void TFormIndisponibilites::SourisHaut() {
  if (!trace_.EnCours()) return;
  // The stroke is ended first, yet Enregistrer still reads its zone and its direction from trace_,
  // which must keep them until the next stroke.
  if (trace_.Terminer()) Enregistrer();
  // The grid keeps what the stroke left; the main window's displays follow
  // the base.
  WinAffichage::ActualiserAffichage(false, 0, 0, 1);
  GrilleRessource->PanneauCellules()->update();
  WinFichier::SignalerBaseModifiee();
}

// The selection, the brush and the fortnight are read again here, so they must not change between
// press and release. In the zone, Left to Right are days and Top to Bottom are places.
void TFormIndisponibilites::Enregistrer() {
  const TZoneTrace z = trace_.Zone();
  const auto [genre, element] = LireSelection();
  const std::uint8_t genreDispo = options_.GenreIndisponibilite();
  const bool ajoute = !trace_.Retire();
  if (genre == GenreCours) {
    if (element == 0 || !WinCours::Unite().Handle()) return;
    // Taken before AllerA moves the table, because the two routines below work on the current
    // course and need that move.
    TGardePosition garde(WinCours::Unite());
    if (!WinCours::Unite().AllerA(element)) return;
    const TypeDomaineHebdomadaire w = SemainesAffichees(0);
    // A child course keeps its own: the call refuses it.
    if (ajoute)
      D::AjouterDisponibiliteCoursCourantJours(genreDispo, w, z.Left, z.Right, z.Top, z.Bottom);
    else
      D::RetirerDisponibiliteCoursCourantJours(genreDispo, w, z.Left, z.Right, z.Top, z.Bottom);
    return;
  }
  const std::uint8_t quinzaine = options_.Quinzaine();
  // Translates the option into the numbering of SemainesAffichees: 0 becomes 1 for the A weeks, 1
  // becomes 2 for the B weeks, and 2 becomes 0 for all.
  const TypeDomaineHebdomadaire w = SemainesAffichees(quinzaine == 0   ? 1
                                                      : quinzaine == 1 ? 2
                                                                       : 0);
  T::EcrireTrace(D::GenreArticleDeGenreRessource(genre),
                 D::ProprietaireDesDisponibilites(genre, element), genreDispo, z, PlacesDuJour(),
                 ajoute, w);
}

// Nothing is recalculated: the brush matters only from the next stroke on, when SourisBas reads it
// through DrapeauPinceau.
void TFormIndisponibilites::BtnIndisponibilitesClick() {
  options_.SetGenreIndisponibilite(D::GD_IndisponibiliteDure);
  BtnIndisponibilites->SetEnfonce(true);
}

void TFormIndisponibilites::BtnOptionnellesClick() {
  options_.SetGenreIndisponibilite(D::GD_IndisponibiliteSouple);
  BtnOptionnelles->SetEnfonce(true);
}

// A radio that has just lost its mark is ignored, so it cannot overwrite the option set by the one
// that gained it. The grid is not computed again, since it shows both halves whatever the
// fortnight edited.
void TFormIndisponibilites::SkinRadioGroupQuinzaineClick(TXeCustomCBRB& radio) {
  if (!radio.Checked()) return;
  if (&radio == SkinRadioButtonH) options_.SetQuinzaine(2);
  if (&radio == SkinRadioButtonQ1) options_.SetQuinzaine(0);
  if (&radio == SkinRadioButtonQ2) options_.SetQuinzaine(1);
}

// A box lent to another parent no longer follows the form's resizeEvent, so its own resizes are
// watched here. The event is passed on, not consumed.
bool TFormIndisponibilites::eventFilter(QObject* objet, QEvent* e) {
  if (objet == SkinGroupBoxIndispos && e->type() == QEvent::Resize) Disposer();
  return QWidget::eventFilter(objet, e);
}

void TFormIndisponibilites::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Disposer();
}

void TFormIndisponibilites::Disposer() {
  // The group box is laid out by its own size, wherever it is lent.
  const int l = SkinGroupBoxIndispos->width() - 16;
  // For a box of 300 by 260 with radios and a chooser 22 high, the options start at 20, the
  // chooser at 72 and the grid at 96, with a height of 260 - 96 - 8 = 156. Without the radios,
  // what follows moves up by 22.
  int y = 20;
  // Visibility is asked relative to the parent, which gives the right answer before anything is on
  // screen; isVisible would still be false then.
  const int options = SkinRadioButtonH->isVisibleTo(PanelOptionEdition) ? 50 : 28;
  PanelOptionEdition->setGeometry(8, y, l, options);
  y += options + 2;
  if (PanelRessources->isVisibleTo(SkinGroupBoxIndispos)) {
    PanelRessources->setGeometry(8, y, l, PanelRessources->height());
    y += PanelRessources->height() + 2;
  }
  GrilleRessource->setGeometry(8, y, l, std::max(0, SkinGroupBoxIndispos->height() - y - 8));
}

void TFormIndisponibilites::DessinerCellule(TCustomGrille& grille, int jour, int place,
                                            const QRect& rect) {
  TCanevas& c = grille.Canvas();
  const bool cours = VueCours();
  const TOccupation& o = cours ? occupationCours_ : occupation_;
  const auto indice = static_cast<std::size_t>(jour * PlacesDuJour() + place);
  // The right half takes the odd pixel: a width of 41 splits into 20 and 21, so the halves cover
  // the cell without overlapping.
  const int milieu = rect.width() / 2;
  const QRect gauche(rect.left(), rect.top(), milieu, rect.height());
  const QRect droite(rect.left() + milieu, rect.top(), rect.width() - milieu, rect.height());
  // The hatching counts half-columns, hence the halved width here and the numbers 2 * jour and 2 *
  // jour + 1 further down: day 3 uses 6 and 7.
  const int phaseColonne = T::PhaseHachures(grille.ColWidth() / 2);
  const int phaseLigne = T::PhaseHachures(grille.RowHeight());
  const std::uint32_t sansTrait = WinGrill::CouleurSansTrait;
  if (WinGrill::DemiJourneeNonOuvree(static_cast<std::int64_t>(indice), NetBase::BaseCourante)) {
    // A half-day not worked: black hatching whatever it holds.
    for (auto [r, colonne] : {std::pair{gauche, 2 * jour}, std::pair{droite, 2 * jour + 1}})
      PeintureDispo::PeindreCouleurs(c, r, sansTrait, true, clBlack, sansTrait, sansTrait, colonne,
                                     place, phaseColonne, phaseLigne);
  } else {
    // Each half its own weeks, or the other's when none of them is shown.
    const bool avecA = !SemainesAffichees(1).Vide(), avecB = !SemainesAffichees(2).Vide();
    // Gives 0, no flag at all, for an index outside the occupation or when neither sort of week is
    // shown. With only B weeks displayed, both halves read o.B.
    const auto cellule = [&](bool a) -> std::uint32_t {
      if (indice >= o.A.size() || indice >= o.B.size()) return 0;
      if (a) return avecA ? o.A[indice] : avecB ? o.B[indice] : 0;
      return avecB ? o.B[indice] : avecA ? o.A[indice] : 0;
    };
    for (auto [a, r, colonne] :
         {std::tuple{true, gauche, 2 * jour}, std::tuple{false, droite, 2 * jour + 1}}) {
      const std::uint32_t d = Cellule::Drapeaux(cellule(a));
      // The bit removed is the one DrapeauPinceau gives to kind 0 in the same view, Bit29 for a
      // course and Bit28 for a resource, so it has no effect on these colours.
      const T::TCouleursDispo k = cours ? T::CouleursDispoCours(d & ~Cellule::Bit29, sansTrait)
                                        : T::CouleursDispo(d & ~Cellule::Bit28, sansTrait);
      PeintureDispo::PeindreCouleurs(c, r, k.Fond, k.Hachuree, k.Souple, k.Voeu, k.Dure, colonne,
                                     place, phaseColonne, phaseLigne);
    }
  }
  // Comes after both branches, as the cell colours would otherwise cover what it draws.
  PeintureDispo::LignesPause(c, rect, place);
}

namespace FicIndisponibilites {
void Initialiser() { Traduction::AjouterTextes(TextesFicIndisponibilites); }
}  // namespace FicIndisponibilites

}  // namespace zem
