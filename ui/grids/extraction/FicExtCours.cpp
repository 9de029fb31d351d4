/*
 * Shows the modal dialog that gathers the criteria of a course extraction, runs the extraction and
 * restores the course selection on closing. Construire lays out three columns (criteria, week
 * grid, chosen subjects and resources) and RemplirChoix fills the combo boxes. The click handlers
 * keep the state boxes, brushes and week choice consistent, with two flags stopping them from
 * calling each other in circles. BtnExtraireClick copies the controls into WinExtra::CriteresCours
 * and starts the extraction, which takes its input from the WinExtra globals. The constructor
 * prepares those globals and the destructor resets them, so only one such dialog can live at a
 * time.
 */
#include "ui/grids/extraction/FicExtCours.h"

#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>
#include <functional>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "framework/Crochets.h"
#include "framework/Traduction.h"
#include "model/resources/WinRessource.h"
#include "model/courses/WinRubri.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinParametreEtablissementSites.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinSite.h"
#include "model/resources/WinDuree.h"
#include "model/resources/WinPonderation.h"
#include "store/NetBase.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/VclForme.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/grids/extraction/FicExtRessource.h"
#include "ui/grids/extraction/WinExtra.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/skin/XeMultiListes.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/grids/WinMulti.h"
#include "ui/courses/WinAffCours.h"
#include "model/resources/WinMatiere.h"

namespace zem {

namespace {

using Traduction::Traduire;

// The keys must match the strings used below letter for letter, accents included. A key that
// appears twice carries the same text both times, and a change to one must be made to the other.
const Traduction::TTexte TextesFicExtCours[] = {
    {"FicExtCoursTitreFiche", "Extraction des cours"},
    {"FicExtCoursCaracteriques", "Caractéristiques"},
    {"FicExtCoursDuree", "Durée :"},
    {"FicExtCoursPeriodeDeuxPoint", "Période :"},
    {"FicExtCoursPonderation", "Pondération :"},
    {"FicExtCoursParametres", "Sites"},
    {"FicExtCoursAvecParametres",
     "Pour activer la recherche par sites, choisissez-les en les cochant."},
    {"FicExtCoursAuMoins", "Cours ayant au moins"},
    {"FicExtCoursProfesseurs", "Professeurs"},
    {"FicExtCoursClasses", "Classes"},
    {"FicExtCoursSalles", "Salles"},
    {"FicExtCoursEtatDesCours", "Etats des cours"},
    {"FicExtCoursVerrouilles", "Verrouillés"},
    {"FicExtCoursPlaces", "Placés"},
    {"FicExtCoursNonPlaces", "Non placés"},
    {"FicExtCoursEnEchec", "En échec"},
    {"FicExtCoursOccupation", "Places et indisponibilités"},
    {"FicExtCoursCoursPlace", "Places"},
    {"FicExtCoursCoursIndisponible", "Indisponibilités"},
    {"FicExtCoursExtraireListeCourante", "Limiter la recherche aux cours déjà extraits"},
    {"FicExtCoursAnnuler", "Annuler"},
    {"FicExtCoursAjouter", "Ajouter"},
    {"FicExtCoursEnlever", "Enlever"},
    {"FicExtCoursExtraire", "Extraire"},
    {"FicExtCoursPropriétésDePlacement", "Propriétés de placement"},
    {"FicExtCoursCoursfixes", "Cours fixes"},
    {"FicExtCoursCoursvariables", "Cours variables"},
    {"FicExtCoursCoursChevauchant", "Cours chevauchants la plage"},
    {"FicExtCoursCoursEntierement", "Cours entièrement dans plage"},
    {"FicExtCoursToutes", "Toutes"},
    {"FicExtCoursSemaineA", "Semaine A"},
    {"FicExtCoursSemaineB", "Semaine B"},
    {"FicExtCoursSemaineH", "Hebdomadaire"},
    {"FicExtCoursSemaineQ", "Quinzaine"},
    {"FicExtCoursExtractionEnCours", "Extraction en cours..."},
    {"FicExtCoursRessources", "Matière et ressources"},
    {"FicExtCoursAuMoinsRessource", "Au moins une de ces ressources"},
    {"FicExtCoursToutesLesRessources", "Toutes ces ressources"},
    {"FicExtCoursMatieres", "Matières"},
    {"FicExtCoursProfesseurs", "Professeurs"},
    {"FicExtCoursGroupes", "Groupes"},
    {"FicExtCoursClasses", "Classes"},
    {"FicExtCoursParties", "Parties"},
    {"FicExtCoursSalles", "Salles"},
    {"FicExtCoursAucun", "Aucun"},
    {"FicExtCoursAucune", "Aucune"},
};

// The width of the column of criteria, left of the grid.
constexpr int LargeurCriteres = 225;

// Creates a control owned by its Qt parent, with a caption only when a key is given. The
// SetCaption call is compiled for every T, so even the image buttons, which pass no key, need that
// method.
template <class T>
T* NouveauControle(QWidget* parent, const char* nom, const char* cle = nullptr) {
  auto* c = new T(parent);
  c->setObjectName(QLatin1String(nom));
  if (cle) c->SetCaption(Traduire(cle));
  return c;
}

// Runs a rule of the dialog unless a rule of its kind is running already
// (the rules start one another).
void SansReentree(bool& libre, const std::function<void()>& regle) {
  // A nested call of the same kind is dropped, not queued. Rules guarded by the other flag still
  // run, which is how a state box can press a brush while the brush can't run the box rules back.
  if (!libre) return;
  libre = false;
  regle();
  libre = true;
}

QLabel* Etiquette(QWidget* parent, const char* nom, const std::string& texte, const QRect& place) {
  auto* l = new QLabel(VersQString(texte), parent);
  l->setObjectName(QLatin1String(nom));
  l->setWordWrap(true);
  l->setGeometry(place);
  return l;
}

}  // namespace

// The brush and weeks in force are saved in the initialiser list, before the body overwrites them.
// The painted occupation must have its size before Construire, which clears it and creates the
// grid, and RemplirChoix needs the combo boxes that Construire makes.
TFicheExtractionCours::TFicheExtractionCours(QWidget* owner)
    : TXeSkinFormArrondie(owner),
      pinceauSauve_(WinExtra::EtatPinceau),
      semainesSauvees_(WinExtra::ChoixSemainesPinceau) {
  setObjectName(QStringLiteral("FicheExtractionCours"));
  SetXeSkinData(Habillage(1));
  WinExtra::ChoixSemainesPinceau = WinExtra::SemainesQ1Q2;
  WinExtra::EtatPinceau = 0;
  WinExtra::AvecSites = false;
  WinExtra::LimiterAuxExtraits = false;
  WinExtra::SitesChoisis().clear();
  WinRubri::ContexteRecherche = WinRubri::ContexteExtractionCours;
  // The subjects and resources chosen keep their values between two
  // openings; the course list's selection is given back on closing.
  selectionSauvee_ = WinAffCours::CopierSelectionCours();
  const auto& g = WinPreference::DimensionsGrille(NetBase::BaseCourante);
  // The clamp matters because a negative count turned into size_t would ask for a gigantic vector.
  const auto places = static_cast<std::size_t>(std::max(0, g.PlacesParSemaine));
  WinExtra::OccupationPeinte.A.assign(places, 0);
  WinExtra::OccupationPeinte.B.assign(places, 0);
  Construire();
  RemplirChoix();
}

// The brush and weeks return to their saved values, whereas the sites, the painted week and the
// search context go back to empty or 0 whatever they were before. The subjects and resources are
// deliberately not touched.
TFicheExtractionCours::~TFicheExtractionCours() {
  WinAffCours::SelectionnerCours(selectionSauvee_);
  WinExtra::SitesChoisis().clear();
  WinExtra::AvecSites = false;
  WinExtra::EtatPinceau = pinceauSauve_;
  WinExtra::ChoixSemainesPinceau = semainesSauvees_;
  WinExtra::OccupationPeinte = {};
  WinRubri::ContexteRecherche = 0;
}

void TFicheExtractionCours::Construire() {
  QWidget* c = Client();
  SetCaption(Traduire("FicExtCoursTitreFiche"));
  // 225 - 16 = 209 pixels, that is a margin of 8 on each side of a criteria panel.
  const int interieur = LargeurCriteres - 16;

  // The states of the courses.
  PanelEtatCours = NouveauControle<TXeSkinGroupBox>(c, "PanelEtatCours", "FicExtCoursEtatDesCours");
  PanelEtatCours->setGeometry(5, 5, LargeurCriteres, 62);
  // Makes one state box; the member function pointer is captured by value, so each box keeps its
  // own handler.
  const auto etat = [&](const char* nom, const char* cle, int x, int y,
                        void (TFicheExtractionCours::*h)()) {
    auto* b = NouveauControle<TXeSkinCheckBox>(PanelEtatCours, nom, cle);
    b->setGeometry(x, y, 100, 18);
    connect(b, &QAbstractButton::clicked, this, [this, h] { (this->*h)(); });
    return b;
  };
  CheckBoxVerrouilles = etat("CheckBoxVerrouilles", "FicExtCoursVerrouilles", 10, 18,
                             &TFicheExtractionCours::CheckBoxVerrouillesClick);
  CheckBoxPlaces = etat("CheckBoxPlaces", "FicExtCoursPlaces", 10, 38,
                        &TFicheExtractionCours::CheckBoxPlacesClick);
  CheckBoxNonPlaces = etat("CheckBoxNonPlaces", "FicExtCoursNonPlaces", 112, 18,
                           &TFicheExtractionCours::CheckBoxNonPlacesClick);
  CheckBoxEchec = etat("CheckBoxEchec", "FicExtCoursEnEchec", 112, 38,
                       &TFicheExtractionCours::CheckBoxEchecClick);

  // Duration, week kind and weighting.
  GroupDureeEtPeriode =
      NouveauControle<TXeSkinGroupBox>(c, "GroupDureeEtPeriode", "FicExtCoursCaracteriques");
  GroupDureeEtPeriode->setGeometry(5, 72, LargeurCriteres, 92);
  // Makes one labelled combo box. Its width is 209 - 87 = 122, so from x = 95 it ends at 217, 8
  // pixels before the edge of the panel.
  const auto choix = [&](const char* nom, const char* nomLibelle, const char* cle, int y) {
    Etiquette(GroupDureeEtPeriode, nomLibelle, std::string(1, ' ') + Traduire(cle),
              QRect(8, y + 3, 85, 18));
    auto* b = new TXebsSkinComboBox(GroupDureeEtPeriode);
    b->setObjectName(QLatin1String(nom));
    b->setGeometry(95, y, interieur - 87, 22);
    return b;
  };
  ComboBoxDuree = choix("ComboBoxDuree", "LabelDuree", "FicExtCoursDuree", 18);
  ComboBoxPeriode = choix("ComboBoxPeriode", "LabelPeriode", "FicExtCoursPeriodeDeuxPoint", 42);
  ComboBoxPonderation =
      choix("ComboBoxPonderation", "LabelPonderation", "FicExtCoursPonderation", 66);
  ComboBoxPeriode->OnChange = [this](TXebsSkinComboBox&) { ComboBoxPeriodeChange(); };

  // The least numbers of teachers, classes and rooms.
  PanelNbRessourcesDetaille =
      NouveauControle<TXeSkinGroupBox>(c, "PanelNbRessourcesDetaille", "FicExtCoursAuMoins");
  PanelNbRessourcesDetaille->setGeometry(5, 169, LargeurCriteres, 92);
  // Makes one number field limited to 0..999. Its text 0 is given before textChanged is connected,
  // so EditMinimumChange does not run for it and the Min members start from their own initial
  // values.
  const auto minimum = [&](const char* nom, const char* nomLibelle, const char* cle, int y) {
    auto* e = new QLineEdit(QStringLiteral("0"), PanelNbRessourcesDetaille);
    e->setObjectName(QLatin1String(nom));
    e->setValidator(new QIntValidator(0, 999, e));
    e->setGeometry(10, y, 40, 20);
    Etiquette(PanelNbRessourcesDetaille, nomLibelle, Traduire(cle), QRect(58, y + 1, 140, 18));
    connect(e, &QLineEdit::textChanged, this, [this, e] { EditMinimumChange(e); });
    // Enter with a number goes to Extraire.
    connect(e, &QLineEdit::returnPressed, this, [this, e] {
      // BtnExtraire is created later in Construire; that is fine because the member is read when
      // Enter is pressed, not now.
      if (!e->text().isEmpty()) BtnExtraire->setFocus();
    });
    return e;
  };
  EditAuMoinsUnProf =
      minimum("EditAuMoinsUnProf", "LabelProfesseurs", "FicExtCoursProfesseurs", 18);
  EditAuMoinsUneClasse = minimum("EditAuMoinsUneClasse", "LabelClasses", "FicExtCoursClasses", 42);
  EditAuMoinsUneSalle = minimum("EditAuMoinsUneSalle", "LabelSalles", "FicExtCoursSalles", 66);

  // Fixed or variable placement, with more than two periods.
  int y = 266;
  panelproprietesplacement = NouveauControle<TXeSkinGroupBox>(c, "panelproprietesplacement",
                                                              "FicExtCoursPropriétésDePlacement");
  panelproprietesplacement->setGeometry(5, y, LargeurCriteres, 44);
  CbCoursFixes = NouveauControle<TXeSkinCheckBox>(panelproprietesplacement, "CbCoursFixes",
                                                  "FicExtCoursCoursfixes");
  CbCoursFixes->setGeometry(10, 18, 95, 18);
  CbCoursVariables = NouveauControle<TXeSkinCheckBox>(panelproprietesplacement, "CbCoursVariables",
                                                      "FicExtCoursCoursvariables");
  CbCoursVariables->setGeometry(110, 18, 108, 18);
  for (TXeSkinCheckBox* b : {CbCoursFixes, CbCoursVariables})
    connect(b, &QAbstractButton::clicked, this, [this, b] { CbPPlacementClick(b); });
  const bool proprietes = WinPeriode::NombreDePeriodes() > 2;
  panelproprietesplacement->setVisible(proprietes);
  // The panel's 44 pixels and a gap of 5. When it is hidden, y stays at 266 and the sites move up
  // into its place.
  if (proprietes) y += 49;

  // The places and the unavailable ranges painted on the week.
  const auto& g = WinPreference::DimensionsGrille(NetBase::BaseCourante);
  const int gauche = LargeurCriteres + 10;
  ZemPanel1 = NouveauControle<TXeSkinGroupBox>(c, "ZemPanel1", "FicExtCoursOccupation");
  QWidget* pz = ZemPanel1;
  // Makes one brush button and its label, placed 29 pixels to the right of the button's left edge.
  // The label is returned through the reference so that the next button can be placed after it.
  const auto pinceau = [&](const char* nom, const char* image, const char* nomLibelle,
                           const char* cle, QLabel*& libelle, int x,
                           void (TFicheExtractionCours::*h)()) {
    auto* b = NouveauControle<TXeFlatBoutonImage>(pz, nom);
    b->SetGroupIndex(1);
    b->ChargerGlyphe(image);
    b->setGeometry(x, 22, 24, 24);
    libelle = new QLabel(VersQString(Traduire(cle)), pz);
    libelle->setObjectName(QLatin1String(nomLibelle));
    libelle->adjustSize();
    libelle->move(x + 29, 26);
    connect(b, &QAbstractButton::clicked, this, [this, h] { (this->*h)(); });
    return b;
  };
  BtnPlaces = pinceau("BtnPlaces", "PinceauBleu", "LabelPlaces", "FicExtCoursCoursPlace",
                      LabelPlaces, 12, &TFicheExtractionCours::BtnPlacesClick);
  // Placed from the right edge of the first label, whose width depends on the translation, so
  // BtnPlaces and its label must be built first.
  BtnIndisponibles =
      pinceau("BtnIndisponibles", "PinceauRouge", "LabelIndisponibles",
              "FicExtCoursCoursIndisponible", LabelIndisponibles,
              LabelPlaces->geometry().right() + 21, &TFicheExtractionCours::BtnIndisponiblesClick);
  GrilleExtractionCours = new TGrilleExtractionRessource(pz, g.NombreJours, g.PlacesParJour);
  GrilleExtractionCours->setObjectName(QStringLiteral("GrilleExtractionCours"));
  GrilleExtractionCours->move(8, 54);
  GrilleExtractionCours->SurRelacher = [this] { GrilleRelachee(); };
  const int basGrille = GrilleExtractionCours->geometry().bottom();
  RBChevauchantPlage =
      NouveauControle<TXeSkinRadioButton>(pz, "RBChevauchantPlage", "FicExtCoursCoursChevauchant");
  RBChevauchantPlage->setGeometry(10, basGrille + 8, 200, 18);
  RBDansPlage =
      NouveauControle<TXeSkinRadioButton>(pz, "RBDansPlage", "FicExtCoursCoursEntierement");
  RBDansPlage->setGeometry(215, basGrille + 8, 200, 18);
  // The radio button on the right ends at 215 + 200 = 415, hence a minimum of 430 even when the
  // week grid is narrower.
  const int largeurGrille = std::max(430, GrilleExtractionCours->width() + 16);
  const int hauteurGrille = basGrille + 34;

  // The sites, under the criteria, when the establishment works on several.
  PanelSites = NouveauControle<TXeSkinGroupBox>(c, "PanelSites", "FicExtCoursParametres");
  LabelAvecParametres =
      Etiquette(PanelSites, "LabelAvecParametres", Traduire("FicExtCoursAvecParametres"),
                QRect(8, 18, interieur, 32));
  ListeParametres = new QListWidget(PanelSites);
  ListeParametres->setObjectName(QStringLiteral("ListeParametres"));
  connect(ListeParametres, &QListWidget::itemClicked, this,
          &TFicheExtractionCours::ListeParametresSurSelection);
  const bool sites = WinParametreEtablissementSites::SitesEnService();
  PanelSites->setVisible(sites);
  // The week panel is at least as tall as the criteria on its left, with 120 pixels kept for the
  // sites. For y = 266 that is 386 with sites and 261 without, unless the grid needs more.
  const int hauteur = std::max(hauteurGrille, sites ? y + 120 : y - 5);
  ZemPanel1->setGeometry(gauche, 5, largeurGrille, hauteur);
  if (sites) {
    // Ends level with the week panel: for y = 266 and a height of 386, the panel takes 125 pixels
    // and stops at 391, which is 5 + 386. The list inside then gets 65.
    PanelSites->setGeometry(5, y, LargeurCriteres, hauteur + 5 - y);
    ListeParametres->setGeometry(8, 52, interieur, PanelSites->height() - 60);
    WinSite::ParcourirSites(WinSite::IndexNom, [this] {
      FicExtRessource::AjouterLigneChoix(ListeParametres, WinSite::Unite().Tampon()->Nom.str(),
                                         WinSite::Unite().NumeroCourant(),
                                         WinExtra::SitesChoisis());
      return false;
    });
  }

  ConstruireCriteres(c, gauche + largeurGrille + 5, hauteur);
  // With the narrowest week panel this gives 235 + 430 + 5 + 225 + 5 = 900 pixels.
  const int largeur = gauche + largeurGrille + 5 + LargeurCriteres + 5;
  CheckBoxDepuisListeCours = NouveauControle<TXeSkinCheckBox>(c, "CheckBoxDepuisListeCours",
                                                              "FicExtCoursExtraireListeCourante");
  CheckBoxDepuisListeCours->setGeometry(8, hauteur + 12, largeur - 16, 18);
  connect(CheckBoxDepuisListeCours, &QAbstractButton::clicked, this,
          [this] { WinExtra::LimiterAuxExtraits = CheckBoxDepuisListeCours->Checked(); });

  const int yBoutons = CheckBoxDepuisListeCours->geometry().bottom() + 10;
  // The three extraction buttons share one handler, which tells them apart by their Tag property.
  const auto boutons = FicExtRessource::CreerBoutonsExtraction(
      c, largeur, yBoutons, "FicExtCours", [this](TXebsSkinButton* b) { BtnExtraireClick(b); },
      [this] { BtnAnnulerClick(); });
  BtnExtraire = boutons.Extraire;
  BtnEnlever = boutons.Enlever;
  BtnAjouter = boutons.Ajouter;
  BtnAnnuler = boutons.Annuler;
  SetClientSize(largeur, yBoutons + 25 + 8);

  // The range choice waits for a range painted unavailable.
  RBChevauchantPlage->setEnabled(false);
  RBDansPlage->setEnabled(false);
  // The choice of the last extraction is shown again, without notification since nothing has been
  // clicked.
  const bool entierement = WinExtra::CriteresCours.EntierementDansPlage;
  RBDansPlage->SetCheckedSansNotification(entierement);
  RBChevauchantPlage->SetCheckedSansNotification(!entierement);
  ReinitialiserGrille();
}

void TFicheExtractionCours::RemplirChoix() {
  const auto& g = WinPreference::DimensionsGrille(NetBase::BaseCourante);
  const std::string toutes = Traduire("FicExtCoursToutes");
  ComboBoxDuree->AjouterElement(toutes);
  // Item k stands for a duration of k places, so BtnExtraireClick can use the item index as the
  // duration, 0 meaning all. The text function gets twice that number: item 3 is written from the
  // value 6.
  for (int k = 1; k <= g.PlacesParJour; ++k)
    ComboBoxDuree->AjouterElement(WinDuree::DureeEnTexte(static_cast<std::uint32_t>(2 * k), false));
  // The order is relied upon elsewhere: ComboBoxPeriodeChange takes items 1 and 2 for weeks A and
  // B, and BtnExtraireClick subtracts 1 from the index.
  for (const char* cle : {"FicExtCoursToutes", "FicExtCoursSemaineA", "FicExtCoursSemaineB",
                          "FicExtCoursSemaineH", "FicExtCoursSemaineQ"})
    ComboBoxPeriode->AjouterElement(Traduire(cle));
  ComboBoxPonderation->AjouterElement(toutes);
  ponderations_.clear();
  // ponderations_ is filled in step with the combo box, which has one more item at its head: item
  // p matches ponderations_[p - 1]. Adding an item or skipping a record on one side only would
  // shift every choice after it.
  WinPonderation::Unite().Parcourir(WinPonderation::IndexValeur, [this] {
    ponderations_.push_back(WinPonderation::Unite().NumeroCourant());
    ComboBoxPonderation->AjouterElement(WinPonderation::TextePonderationCourante());
    return false;
  });
  for (TXebsSkinComboBox* b : {ComboBoxDuree, ComboBoxPeriode, ComboBoxPonderation})
    b->SetItemIndex(0);
}

// Wipes the painted week, keeping its size, and sets the brush to none. Callers that press a brush
// must therefore set EtatPinceau after this call. As both brush handlers go through here, a week
// never mixes what was painted with the two brushes.
void TFicheExtractionCours::ReinitialiserGrille() {
  WinExtra::EtatPinceau = 0;
  std::fill(WinExtra::OccupationPeinte.A.begin(), WinExtra::OccupationPeinte.A.end(), 0u);
  std::fill(WinExtra::OccupationPeinte.B.begin(), WinExtra::OccupationPeinte.B.end(), 0u);
  GrilleExtractionCours->update();
}

void TFicheExtractionCours::ActiverEtats(bool actifs) {
  for (TXeSkinCheckBox* b : {CheckBoxVerrouilles, CheckBoxPlaces, CheckBoxNonPlaces, CheckBoxEchec})
    b->setEnabled(actifs);
}

// Sets the four boxes at once without notification, so none of the state box rules runs.
void TFicheExtractionCours::CocherEtats(bool verrouilles, bool places, bool nonPlaces, bool echec) {
  CheckBoxVerrouilles->SetCheckedSansNotification(verrouilles);
  CheckBoxPlaces->SetCheckedSansNotification(places);
  CheckBoxNonPlaces->SetCheckedSansNotification(nonPlaces);
  CheckBoxEchec->SetCheckedSansNotification(echec);
}

// Does nothing when the button is already as asked, so the painted week is not wiped needlessly.
// The new state is set before the handler is called because the handler decides by reading it.
void TFicheExtractionCours::EnfoncerPlaces(bool enfonce) {
  if (BtnPlaces->EstEnfonce() == enfonce) return;
  BtnPlaces->SetEnfonce(enfonce);
  BtnPlacesClick();
}

// Clears the week, then arms or drops the brush for occupied places. A press by the user also
// checks Verrouillés and Placés, since painting places asks for placed courses; a press caused by
// a state box leaves the boxes as that box's rule has set them.
void TFicheExtractionCours::BtnPlacesClick() {
  SansReentree(placesLibres_, [this] {
    // Called by the user, not by a state box.
    const bool utilisateur = etatsLibres_;
    ReinitialiserGrille();
    if (BtnPlaces->EstEnfonce()) {
      // The painted ranges have just been wiped, so there is no unavailable range left for this
      // choice to apply to.
      RBChevauchantPlage->setEnabled(false);
      RBDansPlage->setEnabled(false);
      WinExtra::EtatPinceau = WinExtra::EtatOccupe;
      BtnIndisponibles->SetEnfonce(false);
      if (utilisateur && etatsActifs_) {
        // The boxes may still be disabled by the unavailability brush that is being replaced.
        ActiverEtats(true);
        CocherEtats(true, true, false, false);
      }
    } else if (etatsActifs_) {
      // Dropping the brush drops the two states tied to it. With week A or B chosen etatsActifs_
      // is false, and both stay checked.
      CheckBoxVerrouilles->SetCheckedSansNotification(false);
      CheckBoxPlaces->SetCheckedSansNotification(false);
    }
  });
}

// Mirrors BtnPlacesClick for the unavailability brush and shares its flag, so neither can run
// inside the other. The range choice is not enabled here: it waits in GrilleRelachee for something
// to be painted.
void TFicheExtractionCours::BtnIndisponiblesClick() {
  SansReentree(placesLibres_, [this] {
    const bool utilisateur = etatsLibres_;
    ReinitialiserGrille();
    if (BtnIndisponibles->EstEnfonce()) {
      WinExtra::EtatPinceau = WinExtra::EtatIndisponible;
      BtnPlaces->SetEnfonce(false);
      // Unavailability says nothing of a state.
      if (utilisateur && etatsActifs_) {
        // BtnPlaces was released just above without the rule of its own click, so its two boxes
        // have to be unchecked here.
        CocherEtats(false, false, false, false);
        ActiverEtats(false);
      }
    } else if (etatsActifs_) {
      ActiverEtats(true);
    }
  });
}

// Checking it excludes the two unplaced states and presses the places brush. Unchecking it
// releases the brush only if Placés is unchecked too: with both checked, the first one unchecked
// changes nothing and the second releases it. The box Placés is not checked in return, because
// BtnPlacesClick sees that the call comes from a state box.
void TFicheExtractionCours::CheckBoxVerrouillesClick() {
  SansReentree(etatsLibres_, [this] {
    if (CheckBoxVerrouilles->Checked()) {
      CheckBoxNonPlaces->SetCheckedSansNotification(false);
      CheckBoxEchec->SetCheckedSansNotification(false);
      EnfoncerPlaces(true);
    } else if (!CheckBoxPlaces->Checked()) {
      EnfoncerPlaces(false);
    }
  });
}

void TFicheExtractionCours::CheckBoxPlacesClick() {
  SansReentree(etatsLibres_, [this] {
    if (CheckBoxPlaces->Checked()) {
      // Placés brings Verrouillés with it, but the user may uncheck the latter afterwards and keep
      // Placés alone.
      CheckBoxVerrouilles->SetCheckedSansNotification(true);
      CheckBoxNonPlaces->SetCheckedSansNotification(false);
      CheckBoxEchec->SetCheckedSansNotification(false);
      EnfoncerPlaces(true);
    } else if (!CheckBoxVerrouilles->Checked()) {
      EnfoncerPlaces(false);
    }
  });
}

// Checking it drops the placed states and the places brush, and brings En échec with it.
// Unchecking it changes no other box, so En échec can remain alone.
void TFicheExtractionCours::CheckBoxNonPlacesClick() {
  SansReentree(etatsLibres_, [this] {
    if (CheckBoxNonPlaces->Checked()) {
      CheckBoxVerrouilles->SetCheckedSansNotification(false);
      CheckBoxPlaces->SetCheckedSansNotification(false);
      EnfoncerPlaces(false);
      CheckBoxEchec->SetCheckedSansNotification(true);
    }
  });
}

// Excludes the placed states like CheckBoxNonPlacesClick, but leaves Non placés as it is: failed
// courses can be asked for alone.
void TFicheExtractionCours::CheckBoxEchecClick() {
  SansReentree(etatsLibres_, [this] {
    if (CheckBoxEchec->Checked()) {
      CheckBoxVerrouilles->SetCheckedSansNotification(false);
      CheckBoxPlaces->SetCheckedSansNotification(false);
      EnfoncerPlaces(false);
    }
  });
}

void TFicheExtractionCours::ComboBoxPeriodeChange() {
  const int i = ComboBoxPeriode->ItemIndex();
  // An index outside the five items, such as -1 for no choice, leaves the states and brushes
  // untouched.
  if (i < 0 || i > 4) {
    GrilleExtractionCours->update();
    return;
  }
  // A course of week A or B is placed: only its place may be asked.
  const bool uneSemaine = i == 1 || i == 2;
  // Must be set before the brush handlers are called below, as they test it. With week A chosen
  // while the places brush is down, BtnPlacesClick wipes the week but finds etatsActifs_ false and
  // leaves Verrouillés and Placés checked, as set here.
  etatsActifs_ = !uneSemaine;
  ActiverEtats(!uneSemaine);
  CocherEtats(uneSemaine, uneSemaine, false, false);
  for (TXeFlatBoutonImage* b : {BtnPlaces, BtnIndisponibles}) {
    // A pressed brush is released and its handler called by hand, so that a change of week kind
    // also clears what was painted.
    if (!b->EstEnfonce()) continue;
    b->SetEnfonce(false);
    if (b == BtnPlaces)
      BtnPlacesClick();
    else
      BtnIndisponiblesClick();
  }
  GrilleExtractionCours->update();
}

// Keeps at most one of the two boxes checked. Both may be unchecked, so unchecking one does not
// check the other.
void TFicheExtractionCours::CbPPlacementClick(TXeSkinCheckBox* case_) {
  if (!case_->Checked()) return;
  (case_ == CbCoursFixes ? CbCoursVariables : CbCoursFixes)->SetCheckedSansNotification(false);
}

void TFicheExtractionCours::EditMinimumChange(QLineEdit* edit) {
  // toInt gives 0 for an empty field, so erasing the number amounts to asking for no minimum.
  const std::int32_t valeur = edit->text().toInt();
  if (edit == EditAuMoinsUnProf)
    MinProfesseurs = valeur;
  else if (edit == EditAuMoinsUneClasse)
    MinClasses = valeur;
  else
    MinSalles = valeur;
}

void TFicheExtractionCours::ListeParametresSurSelection(QListWidgetItem* ligne) {
  FicExtRessource::BasculerLigneChoix(ligne, WinExtra::SitesChoisis());
  // The search by sites is active exactly when at least one site is checked; unchecking the last
  // one turns it off.
  WinExtra::AvecSites = !WinExtra::SitesChoisis().empty();
}

// Runs when the mouse button is released on the grid. The whole painted week is examined, not just
// the last stroke, so erasing the last unavailable cell disables the choice again.
void TFicheExtractionCours::GrilleRelachee() {
  const bool plage = WinExtra::EtatPeintDansGrille(WinExtra::EtatIndisponible);
  RBChevauchantPlage->setEnabled(plage);
  RBDansPlage->setEnabled(plage);
}

void TFicheExtractionCours::BtnExtraireClick(TXebsSkinButton* bouton) {
  // Prevents a second extraction from being started while this one runs. They are not enabled
  // again because the dialog closes at the end.
  for (auto* b : {BtnExtraire, BtnAjouter, BtnEnlever}) b->setEnabled(false);
  WinExtra::ModeExtraction = static_cast<std::uint8_t>(bouton->property("Tag").toInt());
  WinExtra::TCriteresCours& k = WinExtra::CriteresCours;
  k.Duree = std::max(0, ComboBoxDuree->ItemIndex());
  // The first item and no selection both give -1, for all weeks; then A gives 0, B 1, Hebdomadaire
  // 2 and Quinzaine 3.
  k.Semaine = ComboBoxPeriode->ItemIndex() > 0 ? ComboBoxPeriode->ItemIndex() - 1 : -1;
  const int p = ComboBoxPonderation->ItemIndex();
  // Item 3 reads ponderations_[2]. The first item, no selection or an index past the list gives 0.
  k.Ponderation = p > 0 && static_cast<std::size_t>(p) <= ponderations_.size()
                      ? ponderations_[static_cast<std::size_t>(p - 1)]
                      : 0;
  // isHidden tells whether the panel itself was hidden by Construire, whereas isVisible would also
  // depend on its parents. A hidden panel makes both placement criteria false.
  const bool proprietes = !panelproprietesplacement->isHidden();
  k.CoursFixes = proprietes && CbCoursFixes->Checked();
  k.CoursVariables = proprietes && CbCoursVariables->Checked();
  k.EntierementDansPlage = RBDansPlage->Checked();
  k.Verrouilles = CheckBoxVerrouilles->Checked();
  k.Places = CheckBoxPlaces->Checked();
  k.NonPlaces = CheckBoxNonPlaces->Checked();
  k.EnEchec = CheckBoxEchec->Checked();
  k.AuMoinsUneRessource = BtnRadioAuMoinsUneRessource->Checked();
  k.MinProfesseurs = MinProfesseurs;
  k.MinClasses = MinClasses;
  k.MinSalles = MinSalles;
  WinExtra::AvecSites = !WinExtra::SitesChoisis().empty();
  WinExtra::LimiterAuxExtraits = CheckBoxDepuisListeCours->Checked();
  // The extraction receives no argument and reads the WinExtra globals, so every criterion has to
  // be stored before this call.
  Patience::ExecuterEnPatientant(Traduire("FicExtCoursExtractionEnCours"),
                                 [] { WinExtra::ExtraireCoursSelonCriteres(); });
  SetModalResult(mrOk);
  WinAffichage::ActualiserAffichage(true, 0, 1, 0);
}

void TFicheExtractionCours::BtnAnnulerClick() { SetModalResult(mrCancel); }

// ---- The subjects and resources chosen

namespace {

// Indexed by list number less 1, which is also the category number: the order must follow that of
// the categories.
constexpr const char* TitresCriteres[] = {"FicExtCoursMatieres", "FicExtCoursProfesseurs",
                                          "FicExtCoursGroupes",  "FicExtCoursClasses",
                                          "FicExtCoursParties",  "FicExtCoursSalles"};

// The node of a data row (from 1) of a list (1: the subjects, 2..6: the
// resources of genre liste - 2); null past its rows.
TNoeudSelection* NoeudCritere(int liste, int ligne) {
  // Lists and rows both count from 1 here, and anything lower yields null as well as a list above
  // 6.
  if (liste < 1 || liste > 6 || ligne < 1) return nullptr;
  const auto categorie = static_cast<std::uint8_t>(liste - 1);
  // The category's first node is not a data row, hence the + 1: data row 1 is its second node. The
  // result is checked again because the search may return a node of another category or one
  // without a number.
  TNoeudSelection* n = WinRubri::NoeudDeCategorie(ligne + 1, categorie, WinExtra::SelectionExtraction());
  return n && n->Categorie == categorie && n->Numero != 0 ? n : nullptr;
}

int NombreCriteres(int liste) {
  // Leaves out that same first node: a count of 4 gives 3 rows, and an empty category gives 0
  // instead of -1. The list must be between 1 and 6, as no check is made here.
  return std::max(WinExtra::SelectionExtraction().NombreParCategorie[static_cast<std::size_t>(liste - 1)] - 1, 0);
}

// A subject's code and label, its election modality after it; a resource's
// name, or the word of none for its kind's default record; cut from its end
// until it fits the width with the modality.
std::string TexteCritere(const TNoeudSelection& n, const std::function<int(const std::string&)>& mesure,
                         int largeur) {
  std::string nom;
  if (n.Categorie == WinRubri::CategorieMatiere) {
    TMatiere m{};
    // Number 1 and a subject that cannot be read both leave the name empty, so that only the
    // modality can be shown.
    if (n.Numero > 1 && WinMatiere::Unite().CopierArticle(static_cast<std::uint32_t>(n.Numero), &m))
      nom = m.Code.str() + " - " + m.Libelle.str();
    return WinRubri::TexteAvecModalite(nom, n.SousCle, mesure, largeur);
  }
  const std::uint8_t genre = WinRubri::GenreDeCategorie(n.Categorie);
  const auto numero = static_cast<std::uint32_t>(n.Numero);
  if (numero != WinRessource::NumeroRessourceParDefaut(GenreDe(genre))) nom = WinMulti::NomRessource(genre, numero);
  // The word agrees with the French gender of the kind: Aucun for teachers and groups (0 and 1),
  // Aucune for the others. It also stands in for a resource whose name comes back empty.
  if (nom.empty()) nom = Traduire(genre == 0 || genre == 1 ? "FicExtCoursAucun" : "FicExtCoursAucune");
  return WinRubri::TexteAvecModalite(nom, 0, mesure, largeur);
}

}  // namespace

// Builds the third column: six lists in one control, then the choice between one and all of the
// resources. The column callbacks are shared by the six lists, so each first asks which list is
// calling.
void TFicheExtractionCours::ConstruireCriteres(QWidget* parent, int gauche, int hauteur) {
  PanelMatiereEtRessources =
      NouveauControle<TXeSkinGroupBox>(parent, "PanelMatiereEtRessources", "FicExtCoursRessources");
  PanelMatiereEtRessources->setGeometry(gauche, 5, LargeurCriteres, hauteur);
  const int interieur = LargeurCriteres - 16;
  MultiListesExtractionCours = new TXeMultiListes(PanelMatiereEtRessources);
  MultiListesExtractionCours->setObjectName(QStringLiteral("MultiListesExtractionCours"));
  MultiListesExtractionCours->SetXeSkinData(Habillage(1));
  MultiListesExtractionCours->SetNombreListes(6);
  MultiListesExtractionCours->setGeometry(8, 20, interieur, hauteur - 80);
  // Names the control itself, which lives on the heap, so the callbacks that capture it stay valid
  // once this method has returned.
  TXeMultiListes& m = *MultiListesExtractionCours;
  m.AjouterColonne(
      "1", interieur - TXeMultiListes::LargeurAscenseur() - 4, nullptr,
      [&m](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
        const int i = m.IndiceListe(&l);
        if (i >= 1 && i <= 6) FicExtRessource::DessinerTitreAjout(l, r, Traduire(TitresCriteres[i - 1]));
      },
      [&m](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
        // Turns a grid row into a data row counted from 1: with one fixed row, grid row 1 gives 1
        // - 1 + 1 = 1.
        const TNoeudSelection* n = NoeudCritere(m.IndiceListe(&l), ligne - l.FixedRows() + 1);
        if (!n) return;
        TCanevas& c = l.Canvas();
        const QFont avant = c.Police;
        // Bold must be set before the text is built, because TexteCritere measures with this font
        // to know where to cut. The previous font is put back so that other drawing on the canvas
        // is not affected.
        c.Police.setBold(true);
        c.EcrireTexteCellule(
            r, 5, 2,
            TexteCritere(*n, [&c](const std::string& t) { return c.LargeurTexte(t); }, r.width() - 3),
            0);
        c.Police = avant;
      },
      [this](TZemCustomList& l, int, int ligne, bool& continuer, TypeToucheDeValidation&) {
        // Nothing is edited in the cell itself. Only the last fixed row, row 0 here, opens the
        // choice of new items.
        continuer = false;
        if (ligne == l.FixedRows() - 1) EditerCritere(MultiListesExtractionCours->IndiceListe(&l));
      });
  for (int i = 1; i <= 6; ++i) {
    TXeSkinListe& l = *m.Liste(i);
    l.SetDefaultRowHeight(16);
    TZemOptions o = l.GetZemOptions();
    o.Inclure(AvecCreation);
    o.Inclure(AvecSuppression);
    l.SetZemOptions(o);
    l.SetFixedRows(1);
    l.SetEditable(true);
  }
  m.SurSuppression = [this](TZemCustomList& l) { SupprimerCritere(MultiListesExtractionCours->IndiceListe(&l)); };
  PanelNbRessources = new QWidget(PanelMatiereEtRessources);
  PanelNbRessources->setObjectName(QStringLiteral("PanelNbRessources"));
  PanelNbRessources->setGeometry(8, hauteur - 56, interieur, 50);
  BtnRadioAuMoinsUneRessource =
      NouveauControle<TXeSkinRadioButton>(PanelNbRessources, "BtnRadioAuMoinsUneRessource", "FicExtCoursAuMoinsRessource");
  BtnRadioAuMoinsUneRessource->setGeometry(0, 2, interieur, 20);
  BtnRadioToutesLesRessources =
      NouveauControle<TXeSkinRadioButton>(PanelNbRessources, "BtnRadioToutesLesRessources", "FicExtCoursToutesLesRessources");
  BtnRadioToutesLesRessources->setGeometry(0, 26, interieur, 20);
  BtnRadioToutesLesRessources->SetCheckedSansNotification(!WinExtra::CriteresCours.AuMoinsUneRessource);
  BtnRadioAuMoinsUneRessource->SetCheckedSansNotification(WinExtra::CriteresCours.AuMoinsUneRessource);
  // Comes last because it enables or disables the two radio buttons and their panel, which must
  // exist.
  ActualiserListes();
}

void TFicheExtractionCours::ActualiserListes() {
  // The row counts are updated before the redraw, so the lists ask only for rows that match the
  // current selection.
  for (int i = 1; i <= 6; ++i) MultiListesExtractionCours->SetNombreLignes(i, NombreCriteres(i));
  MultiListesExtractionCours->InvaliderListes();
  // The choice between one and all of them needs two resources.
  const bool deux = WinExtra::RessourcesExtraction().size() >= 2;
  for (QWidget* w : {static_cast<QWidget*>(PanelNbRessources), static_cast<QWidget*>(BtnRadioAuMoinsUneRessource),
                     static_cast<QWidget*>(BtnRadioToutesLesRessources)})
    w->setEnabled(deux);
}

// Opens the choice that suits the list and adds what it returns to the selection. When the service
// has not been supplied, the method returns without changing anything.
void TFicheExtractionCours::EditerCritere(int liste) {
  if (liste < 1 || liste > 6) return;
  TSelectionCours& selection = WinExtra::SelectionExtraction();
  const auto categorie = static_cast<std::uint8_t>(liste - 1);
  // Each item chosen becomes a node of its category, once; a subject with
  // the election modality chosen with it.
  const auto ajouter = [&](std::uint32_t numero, std::uint32_t modalite) {
    const auto n = static_cast<std::int32_t>(numero);
    const auto m = static_cast<std::int32_t>(modalite);
    // The number, modality and category together make a duplicate: the same subject chosen with
    // two modalities gives two nodes, but choosing either of them again adds nothing.
    if (!WinRubri::ChercherNoeud(n, m, categorie, selection.Noeuds.get()))
      WinRubri::AjouterNoeud(n, m, 1, categorie, selection);
  };
  if (categorie == WinRubri::CategorieMatiere) {
    if (!FicExtCours::Services.ChoisirMatieres) return;
    for (const auto& [matiere, modalite] : FicExtCours::Services.ChoisirMatieres()) ajouter(matiere, modalite);
  } else {
    if (!FicExtCours::Services.ChoisirCritere) return;
    for (const std::uint32_t n : FicExtCours::Services.ChoisirCritere(categorie)) ajouter(n, 0);
  }
  ActualiserListes();
}

// Takes out the node of the first selected row. The selection is then emptied, because the rows
// below move up and the old row number would point to another item.
void TFicheExtractionCours::SupprimerCritere(int liste) {
  TXeSkinListe* l = MultiListesExtractionCours->Liste(liste);
  if (!l || l->NombreLignesSelectionnees() == 0) return;
  WinRubri::RetirerNoeud(NoeudCritere(liste, l->LigneSelectionnee(1)), WinExtra::SelectionExtraction());
  l->ViderSelection();
  ActualiserListes();
}

namespace FicExtCours {

void DefinirExtractionCours() {
  TFicheExtractionCours fiche(FenetreDeRattachement());
  // The result is not needed: BtnExtraireClick has done the work before the dialog closes, and the
  // destructor gives the saved state back on return, after a cancel too.
  fiche.ShowModal();
}

void Initialiser() {
  Crochets::Declarer("FicExtCours::Services", "zem_ui_grids_extraction_ecrans", Services,
                     {ZEM_CROCHET(TServices, ChoisirCritere, "FicRubri"),
                      ZEM_CROCHET(TServices, ChoisirMatieres, "FicRubri")});
  // Starts with no service set, so whoever supplies them must do so after this call or they would
  // be erased. EditerCritere checks each one before using it.
  Services = {};
  Traduction::AjouterTextes(TextesFicExtCours);
}
void Finaliser() {}

}  // namespace FicExtCours

}  // namespace zem
