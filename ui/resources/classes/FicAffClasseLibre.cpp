/*
 * Shows a school week as a grid of days and places, with blocks for the ranges in which classes
 * have no lesson, and a pop-up with the detail of the block clicked. Actualiser is the centre: it
 * copies the week and ticked options into permanence_, has it calculate, then rebuilds the grid,
 * whose cells are painted by looking their place up in that result. plage_ points into the same
 * result, so it is dropped before a new calculation. Entrer and Sortir restore and keep the
 * choices in a state that outlives the form. Initialiser makes the form and its print provider
 * known, and Finaliser undoes the provider, the form and the kept state.
 */
#include "ui/resources/classes/FicAffClasseLibre.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <optional>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "framework/DateHeure.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/courses/WinFrequence.h"
#include "model/relations/Horaires.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "print/plannings/ImpressionsClassesLibres.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/vcleddom.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/skin/XeCustomGrille.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XePatience.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace W = WinPermanenceClasse;
// Groups, the remaining kind of resource, have no constant here because no block is matched
// against them.
constexpr std::uint8_t GenreClasse = 2, GenrePartie = 3;
constexpr std::uint32_t ListeClasses = 3;
constexpr TColor JauneClair = 0x80FFFF;  // red 255, green 255, blue 128
// The low byte is red, as in the colour above: red 10, green 36, blue 106, a dark blue on which
// the text is written in white.
constexpr TColor CouleurSurlignage = 0x6A240A;
constexpr TColor Lime = 0x00FF00;

// The first string is the key passed to Traduire, the second the French text. Initialiser
// registers the whole table.
const Traduction::TTexte TextesAffClasseLibre[] = {
    {"FicheAffClasseLibre", "Classes libres"},
    {"FicAffClasseLibreRecherche", "Recherche"},
    {"FicAffClasseLibreMotif", "Motifs :"},
    {"FicAffClasseLibreCBNomRemplaces", "Cours non remplacés"},
    {"FicAffClasseLibreEnPermanences", "Cours en permanence"},
    {"FicAffClasseLibrePlacesSansCours", "Heures sans cours"},
    {"FicAffClasseLibrePlages", "Plages :"},
    {"FicAffClasseLibrePlagesDebutFin", "Début et fin de journée"},
    {"FicAffClasseLibrePlagesIndispo", "Indisponibilités"},
    {"FicAffClasseLibrePlagesDemiP", "Pause déjeuner"},
    {"FicAffClasseLibrePlagesMiJournee", "Mi-journée"},
    {"FicAffClasseLibreTitrePlagesPermanence", "Classes n'ayant pas cours"},
    {"FicAffClasseLibreLegende", "nombre de classes (effectif)"},
    {"FicAffClasseLibreAvecNomClasse", "Afficher le nom des classes"},
    {"FicAffClasseLibreFerie", "Férié"},
    {"FicAffClasseLibreSemaine", "Semaine"},
    {"FicheVoirClasses", "Classes"},
    {"FicAffClasseLibreClasseSelection", "Classes n'ayant pas cours"},
    {"FicAffClasseLibreNom", "Nom"},
    {"FicAffClasseLibreEff", "Eff."},
    {"FicAffClasseLibreEffectifMaximum", "? : effectif maximum (des élèves peuvent avoir cours)"},
    {"FicAffClasseLibreTotalClasse", "Nombre de classes :"},
    {"FicAffClasseLibreTotalEffectif", "Effectif total :"},
    {"WinLibreBoutonFermer", "Fermer"},
};

// The week and options kept while the display is not shown.
struct TEtatSauve {
  // False until the first Sortir, which tells Entrer to use the default week and options instead
  // of the zeros below.
  bool Sauve = false;
  int Semaine = 0;
  std::uint8_t Motifs = 0, Plages = 0;
};
// Held outside the form so that a form created later finds the choices of the one before it.
TEtatSauve etatSauve;

// A label cut to the width in the font of the canvas.
std::string Libelle(const TCanevas* c, std::uint8_t genre, std::uint32_t numero, int largeur) {
  // Without a canvas the width is estimated at 7 pixels per byte of text, so a width of 100 holds
  // 14 bytes (98 pixels). A negative width, which a very narrow block can give, is raised to 0.
  const WinAffRessource::TMesureTexte mesure = [c](const std::string& t) {
    return c ? c->LargeurTexte(t) : static_cast<int>(t.size()) * 7;
  };
  return WinAffRessource::LibelleRessourceAjuste(genre, numero, mesure, std::max(largeur, 0), 0, false);
}

std::string TexteBloc(const TPlagePermanenceClasse& g) {
  // Gives for instance "3 (75)" for three classes or parts and a head count text of 75.
  return Format("%d (%s)", g.NombreRessources(), g.TexteEffectif());
}

}  // namespace

// ---- The pop-up

TFicheVoirClasses::TFicheVoirClasses(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint) {
  // The window is built once without content. Montrer fills it at each click, and it is hidden
  // rather than destroyed between two uses.
  setObjectName(QStringLiteral("FicheVoirClasses"));
  setWindowTitle(VersQString(Traduire("FicheVoirClasses")));
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(5, 5, 5, 5);
  ListeSelection = new QTreeWidget(this);
  ListeSelection->setObjectName(QStringLiteral("ListeSelection"));
  ListeSelection->setRootIsDecorated(false);
  ListeSelection->setSelectionMode(QAbstractItemView::NoSelection);
  ListeSelection->setColumnCount(2);
  v->addWidget(ListeSelection, 1);
  PanelAff = new QWidget(this);
  PanelAff->setObjectName(QStringLiteral("PanelAff"));
  auto* p = new QVBoxLayout(PanelAff);
  p->setContentsMargins(0, 0, 0, 0);
  LabelInterrogation = new QLabel(PanelAff);
  LabelInterrogation->setObjectName(QStringLiteral("LabelInterrogation"));
  LabelInterrogation->setWordWrap(true);
  Nbre = new QLabel(PanelAff);
  Nbre->setObjectName(QStringLiteral("Nbre"));
  Effectif = new QLabel(PanelAff);
  Effectif->setObjectName(QStringLiteral("Effectif"));
  for (QLabel* l : {LabelInterrogation, Nbre, Effectif}) p->addWidget(l);
  v->addWidget(PanelAff);
  BoutonFermer = new QPushButton(this);
  BoutonFermer->setObjectName(QStringLiteral("BoutonFermer"));
  // Hiding keeps the object alive for the next click, since the form holds on to its pointer.
  connect(BoutonFermer, &QPushButton::clicked, this, [this] { hide(); });
  v->addWidget(BoutonFermer, 0, Qt::AlignRight);
}

void TFicheVoirClasses::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  // The pop-up goes away as soon as another window becomes active. The visibility test leaves
  // alone a window that is already hidden, as when hiding it is what took the activation away.
  if (e->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible()) {
    if (result() == 0) setResult(QDialog::Rejected);
    hide();
  }
}

void TFicheVoirClasses::Montrer(const TPlagePermanenceClasse& g, int w) {
  // The width w is that of a grid column, from which the list takes its own proportions. The
  // contents are rebuilt from scratch, so nothing remains of the range shown before.
  const int n = g.NombreRessources();
  setWindowTitle(VersQString(Traduire("FicAffClasseLibreClasseSelection")));
  ListeSelection->clear();
  ListeSelection->setHeaderLabels({VersQString(Traduire("FicAffClasseLibreNom")),
                                   VersQString(Traduire("FicAffClasseLibreEff"))});
  // For a column of 120 pixels the names get 150 and the head counts 40, which makes a list of 194
  // with the 4 pixels added for its border.
  const int largeurNom = w + w / 4;
  ListeSelection->setColumnWidth(0, largeurNom);
  ListeSelection->setColumnWidth(1, w / 3);
  // Ressource counts from 1, hence the bounds of the loop.
  for (int i = 1; i <= n; ++i) {
    std::uint8_t genre = 0;
    std::uint32_t numero = 0;
    g.Ressource(i, genre, numero);
    const std::uint32_t eff = WinEffectif::EffectifRessource(static_cast<TGenreRessource>(genre), numero);
    auto* item = new QTreeWidgetItem(ListeSelection);
    // No canvas is at hand here, so the name is cut by the estimate of 7 pixels per byte, with 5
    // pixels kept as a margin.
    item->setText(0, VersQString(Libelle(nullptr, genre, numero, largeurNom - 5)));
    // The question mark is put on parts of classes whose head count is a maximum, as the label
    // under the list explains. Whole classes do not get it.
    item->setText(1, VersQString(std::to_string(eff) +
                                 (genre == GenrePartie && g.EstIncertaine(numero) ? "?" : "")));
    item->setForeground(1, QColor(Qt::red));
  }
  const int ligne = 19 + 1;
  QWidget* principale = QApplication::activeWindow();
  // The floor of 200 also keeps the clamp below valid, as its upper bound must not be less than
  // its lower one. A window 800 high gives a ceiling of 550; with no active window it is 600.
  const int plafond = principale ? std::max(principale->height() - 250, 200) : 600;
  // One row more than the items leaves room for the header. With 20 items the height is 20 * 21 +
  // 5 = 425, while 3 items would need 85 and get the minimum of 200.
  ListeSelection->setFixedHeight(std::clamp(ligne * (n + 1) + 5, 200, plafond));
  ListeSelection->setFixedWidth(largeurNom + w / 3 + 4);
  LabelInterrogation->setText(VersQString(Traduire("FicAffClasseLibreEffectifMaximum")));
  LabelInterrogation->setFixedWidth(ListeSelection->width());
  // The explanation of the question mark is shown when the range has uncertain parts, and takes no
  // room otherwise.
  LabelInterrogation->setVisible(!g.PartiesIncertaines.empty());
  // This total comes from NombreClasses and not from n, because the rows can also be parts of
  // classes.
  Nbre->setText(VersQString(Traduire("FicAffClasseLibreTotalClasse") + " " +
                            std::to_string(g.NombreClasses())));
  Effectif->setText(VersQString(Traduire("FicAffClasseLibreTotalEffectif") + " " + g.TexteEffectif()));
  BoutonFermer->setText(VersQString(Traduire("WinLibreBoutonFermer")));
  // The size is settled before the window is shown, since the caller reads its frame right
  // afterwards to place it beside the column.
  adjustSize();
  show();
}

// ---- The display

TFicheAffClasseLibre::TFicheAffClasseLibre(QWidget* parent) : TFormAffichageZEM(parent) {
  setObjectName(QStringLiteral("FicheAffClasseLibre"));
  setWindowTitle(VersQString(Traduire("FicheAffClasseLibre")));
  RemplacerInstance(FicAffClasseLibre::Fiche);
  // Construire creates PanelClasseLibre and so must come before the call that makes it the main
  // panel. The pop-up is a child of the form, which destroys it.
  Construire();
  DefinirPanneauPrincipal(PanelClasseLibre);
  VoirClasses = new TFicheVoirClasses(this);
  resize(1000, 700);
}

TFicheAffClasseLibre::~TFicheAffClasseLibre() {
  // Fiche may already designate another instance, which must not be lost when this one is
  // destroyed.
  if (FicAffClasseLibre::Fiche == this) FicAffClasseLibre::Fiche = nullptr;
}

void TFicheAffClasseLibre::Construire() {
  PanelClasseLibre = new QWidget(this);
  PanelClasseLibre->setObjectName(QStringLiteral("PanelClasseLibre"));
  auto* racine = new QVBoxLayout(PanelClasseLibre);
  racine->setContentsMargins(3, 3, 3, 3);
  ObjetChoixSemaine = new TCustomDomaine(PanelClasseLibre);
  ObjetChoixSemaine->setObjectName(QStringLiteral("ObjetChoixSemaine"));
  ObjetChoixSemaine->setFixedHeight(36);
  ObjetChoixSemaine->SetModeEdition(meUneSeuleSemaine);
  ObjetChoixSemaine->SetLibelle(Traduire("FicAffClasseLibreSemaine"));
  ObjetChoixSemaine->CellHint = true;
  // The hint of a week is the date it starts on: week 1 gives the first day of the year, week 3
  // the day 14 days later.
  ObjetChoixSemaine->SurAccederInfoFantome = [](TCustomDomaine&, int semaine) {
    return FormatDateTime("dd/mm/yyyy",
                          WinPreference::InfosBaseCourante().DateDebutAnnee + 7.0 * (semaine - 1));
  };
  // A change of week needs a new calculation and not just a repaint, as the ranges depend on the
  // week.
  ObjetChoixSemaine->SurPostModificationDomaine = [this](TCustomDomaine&) { Actualiser(0); };
  racine->addWidget(ObjetChoixSemaine);

  GroupBoxOptions = new QGroupBox(VersQString(Traduire("FicAffClasseLibreRecherche")), PanelClasseLibre);
  GroupBoxOptions->setObjectName(QStringLiteral("GroupBoxOptions"));
  auto* go = new QHBoxLayout(GroupBoxOptions);
  // Builds a titled column of the options box. The label comes back through the reference and the
  // layout as the result, from which the callers get the panel by parentWidget.
  const auto panneau = [&](const char* nom, const char* cle, QLabel*& label) {
    auto* p = new QWidget(GroupBoxOptions);
    p->setObjectName(VersQString(nom));
    auto* v = new QVBoxLayout(p);
    v->setContentsMargins(0, 0, 0, 0);
    label = new QLabel(VersQString(Traduire(cle)), p);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    v->addWidget(label);
    go->addWidget(p);
    go->addSpacing(50);
    return v;
  };
  const auto boite = [&](QVBoxLayout* v, const char* nom, const char* cle) {
    auto* c = new QCheckBox(VersQString(Traduire(cle)), v->parentWidget());
    c->setObjectName(VersQString(nom));
    // Qt emits clicked for the user's action but not for setChecked, so SetMotifs and
    // SetPlagesHoraires can set several boxes without starting a calculation for each.
    connect(c, &QCheckBox::clicked, this, [this] { Actualiser(0); });
    v->addWidget(c);
    return c;
  };
  QVBoxLayout* motifs = panneau("PanelMotif", "FicAffClasseLibreMotif", LabelMotif);
  PanelMotif = motifs->parentWidget();
  CBCoursNonRemplaces = boite(motifs, "CBCoursNonRemplaces", "FicAffClasseLibreCBNomRemplaces");
  CBCoursPermanence = boite(motifs, "CBCoursPermanence", "FicAffClasseLibreEnPermanences");
  CBPlacesSansCours = boite(motifs, "CBPlacesSansCours", "FicAffClasseLibrePlacesSansCours");
  QVBoxLayout* plages = panneau("PanelPlages", "FicAffClasseLibrePlages", LabelPlages);
  PanelPlages = plages->parentWidget();
  CBPlageDebutFin = boite(plages, "CBPlageDebutFin", "FicAffClasseLibrePlagesDebutFin");
  CBPlageIndispo = boite(plages, "CBPlageIndispo", "FicAffClasseLibrePlagesIndispo");
  CBPlageDemiPension = boite(plages, "CBPlageDemiPension", "FicAffClasseLibrePlagesDemiP");
  go->addStretch(1);
  racine->addWidget(GroupBoxOptions);

  TitreClasseLibre = new TXeSkinPanelTitre(PanelClasseLibre);
  TitreClasseLibre->setObjectName(QStringLiteral("TitreClasseLibre"));
  TitreClasseLibre->SetTypeTitre(TT_Principal);
  TitreClasseLibre->SetBoutonFermer(false);
  TitreClasseLibre->setFixedHeight(22);
  TitreClasseLibre->SetCaption(Traduire("FicAffClasseLibreTitrePlagesPermanence"));
  racine->addWidget(TitreClasseLibre);
  GrillePlagesPermanence = new TXeCustomGrille(PanelClasseLibre);
  GrillePlagesPermanence->setObjectName(QStringLiteral("GrillePlagesPermanence"));
  GrillePlagesPermanence->SetMinRowHeight(15);
  GrillePlagesPermanence->SetEpaisseurTitreColonnes(22);
  GrillePlagesPermanence->SetEpaisseurTitreLignes(45);
  // The grid holds no data of its own: its cells are drawn from permanence_ when it asks for them.
  GrillePlagesPermanence->OnDrawCell = [this](TCustomGrille&, int c, int l, const QRect& r) {
    DessinerCellule(c, l, r);
  };
  GrillePlagesPermanence->SurGrilleMouseDown = [this](TCustomGrille&, Qt::MouseButton b,
                                                      Qt::KeyboardModifiers, int, int, TListCoord c) {
    // Other mouse buttons leave the selection and the pop-up as they are.
    if (b == Qt::LeftButton) GrillePlagesPermanenceSurGrilleMouseDown(c.X, c.Y);
  };
  racine->addWidget(GrillePlagesPermanence, 1);
  auto* bas = new QHBoxLayout;
  PanelLegende = new QLabel(PanelClasseLibre);
  PanelLegende->setObjectName(QStringLiteral("PanelLegende"));
  PanelLegende->setText(VersQString(std::string(17, ' ') + Traduire("FicAffClasseLibreLegende")));
  bas->addWidget(PanelLegende, 1);
  CBAvecNomClasse = new QCheckBox(VersQString(Traduire("FicAffClasseLibreAvecNomClasse")), PanelClasseLibre);
  CBAvecNomClasse->setObjectName(QStringLiteral("CBAvecNomClasse"));
  // The names change the drawing but not the ranges, so a repaint is enough and the selected block
  // stays selected.
  connect(CBAvecNomClasse, &QCheckBox::clicked, this,
          [this] { GrillePlagesPermanence->PanneauCellules()->update(); });
  bas->addWidget(CBAvecNomClasse);
  racine->addLayout(bas);
}

int TFicheAffClasseLibre::Semaine() const {
  // The chooser is in single-week mode, so the first week found is the chosen one. The result 0
  // means that none is, and the callers that need a date then fall back on week 1.
  const TypeDomaineHebdomadaire& d = ObjetChoixSemaine->Domaine();
  for (int s = 1; s <= 52; ++s)
    if (d.Contient(s)) return s;
  return 0;
}

void TFicheAffClasseLibre::SetSemaine(int semaine) {
  // A week out of 1 to 52 leaves the domain empty, so a saved 0 is restored as no choice.
  TypeDomaineHebdomadaire d{};
  if (semaine >= 1 && semaine <= 52) d.Inclure(semaine);
  ObjetChoixSemaine->SetDomaine(d);
}

std::uint8_t TFicheAffClasseLibre::Motifs() const {
  // The boxes are combined bit by bit: the first and third ticked give 1 + 4 = 5. SetMotifs reads
  // the same bits, so both must change together.
  return static_cast<std::uint8_t>((CBCoursNonRemplaces->isChecked() ? 1 : 0) |
                                   (CBCoursPermanence->isChecked() ? 2 : 0) |
                                   (CBPlacesSansCours->isChecked() ? 4 : 0));
}

void TFicheAffClasseLibre::SetMotifs(std::uint8_t bits) {
  // Ticking the boxes starts no calculation; the caller runs Actualiser once it has set
  // everything.
  CBCoursNonRemplaces->setChecked(bits & 1);
  CBCoursPermanence->setChecked(bits & 2);
  CBPlacesSansCours->setChecked(bits & 4);
}

std::uint8_t TFicheAffClasseLibre::PlagesHoraires() const {
  // Same coding as the motifs, with bits of its own: the first two boxes ticked give 3.
  return static_cast<std::uint8_t>((CBPlageDebutFin->isChecked() ? 1 : 0) |
                                   (CBPlageIndispo->isChecked() ? 2 : 0) |
                                   (CBPlageDemiPension->isChecked() ? 4 : 0));
}

void TFicheAffClasseLibre::SetPlagesHoraires(std::uint8_t bits) {
  CBPlageDebutFin->setChecked(bits & 1);
  CBPlageIndispo->setChecked(bits & 2);
  CBPlageDemiPension->setChecked(bits & 4);
}

bool TFicheAffClasseLibre::AvecNomClasse() const { return CBAvecNomClasse->isChecked(); }

void TFicheAffClasseLibre::Entrer() {
  // The chooser gets its number of weeks and its active weeks before a week is chosen in it.
  ObjetChoixSemaine->SetNombreSemaines(52);
  ObjetChoixSemaine->SetDomaineActif(WinDomaine::SemainesDeLAnnee);
  if (etatSauve.Sauve) {
    SetSemaine(etatSauve.Semaine);
    SetMotifs(etatSauve.Motifs);
    SetPlagesHoraires(etatSauve.Plages);
  } else {
    // At the first showing the week is today's, and 7 (1 + 2 + 4) ticks the three boxes of both
    // groups.
    SetSemaine(FicAffClasseLibre::SemaineInitiale(zem::Date()));
    SetMotifs(7);
    SetPlagesHoraires(7);
  }
  // One calculation for all the choices set above.
  Actualiser(0);
}

void TFicheAffClasseLibre::Sortir() {
  // The values are read from the controls while the form still exists. From now on Entrer restores
  // them, even in a new instance.
  etatSauve.Sauve = true;
  etatSauve.Semaine = Semaine();
  etatSauve.Motifs = Motifs();
  etatSauve.Plages = PlagesHoraires();
  // The pop-up is a window of its own and would otherwise stay on screen after the display has
  // been left.
  VoirClasses->hide();
}

void TFicheAffClasseLibre::Actualiser(std::int32_t) {
  // The mode received is not used: every refresh is a full one. Semaine is between 0 and 52, so it
  // fits the byte.
  permanence_.Semaine = static_cast<std::uint8_t>(Semaine());
  permanence_.Motifs = Motifs();
  permanence_.PlagesHoraires = PlagesHoraires();
  permanence_.Population = TPermanenceClasse::PopulationExtraites;
  // The pointer comes from the result about to be replaced. Kept, it could designate a range that
  // no longer exists when the cells compare it with theirs. The pop-up, filled from that same
  // range, is hidden too.
  plage_ = nullptr;
  VoirClasses->hide();
  // Under a wait window without text.
  XePatience::Patienter(std::string(), [this] { permanence_.Calculer(); });
  // This must follow the calculation, as the repaint reads the new ranges.
  ReconstruireGrille();
  // The caption depends on a setting of the current base, so it is chosen again at each refresh
  // and replaces the one given at construction.
  CBPlageDemiPension->setText(VersQString(Traduire(WinPreference::InfosBaseCourante().DemiPension.DemiPension
                                                       ? "FicAffClasseLibrePlagesDemiP"
                                                       : "FicAffClasseLibrePlagesMiJournee")));
}

std::int32_t TFicheAffClasseLibre::GetTailleNecessaire(const TypeTailleAffichage& taille) {
  static constexpr std::array<int, 10> Tailles = {345, 465, 650, 825, 900, 1005, 1265, 0, 0, 0};
  // The index counts from 1 and is brought back into 1 to 10 before the table is read: 3 gives
  // 650, while 12 is taken as 10 and gives 0.
  return Tailles[static_cast<std::size_t>(std::clamp(taille.IndiceLargeur, 1, 10) - 1)];
}

std::vector<std::string> TFicheAffClasseLibre::TitresColonnes() const {
  const std::int32_t ppj = W::PlacesParJour();
  // Without a chosen week the dates are those of week 1, so that the titles stay valid.
  const int semaine = std::max(Semaine(), 1);
  std::vector<std::string> titres;
  for (int j = 0; j < W::NombreJours(); ++j) {
    std::string nom;
    // The days of the grid are ranks among the working days, which are turned into days of the
    // week before they are named.
    WinJoursOuvres::NomDuJour(WinJoursOuvres::IndiceDuJourOuvre(NetBase::BaseCourante, j), false, nom);
    const TDateTime date = W::DateDeLaPlace(semaine, j * ppj);
    // A day is judged by its first place, j * ppj: with 10 places a day, the third column (j = 2)
    // is tested at place 20. On a holiday the word replaces both the name and the date.
    titres.push_back(W::EstPlaceFeriee(semaine, j * ppj) ? Traduire("FicAffClasseLibreFerie")
                                                         : nom + " " + FormatDateTime("dd/mm", date));
  }
  return titres;
}

void TFicheAffClasseLibre::ReconstruireGrille() {
  TXeCustomGrille& g = *GrillePlagesPermanence;
  const std::int32_t ppj = W::PlacesParJour();
  // The size and titles are set before the layout is worked out. Columns are working days and rows
  // the places of a day.
  g.SetColCount(W::NombreJours());
  g.SetRowCount(ppj);
  g.SetTitreColonnes(TitresColonnes());
  const WinOuverture::TDonneesBase& d =
      WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)];
  std::vector<std::string> lignes;
  // A row is titled with its start time when the base has one for it, else with its rank from 1.
  // The size test matters because the list of times can be shorter than the day.
  for (std::int32_t r = 0; r < ppj; ++r)
    lignes.push_back(static_cast<std::size_t>(r) < d.Horaires1.size()
                         ? Horaires::CorrigerSeparateurHeure(d.Horaires1[static_cast<std::size_t>(r)].Heure.str())
                         : std::to_string(r + 1));
  g.SetTitreLignes(lignes);
  g.MettreEnPage();
  g.update();
  // The cells are on a panel of their own, which is asked to repaint as well as the grid around
  // it.
  g.PanneauCellules()->update();
}

TColor TFicheAffClasseLibre::CouleurPlage(const TPlagePermanenceClasse& plage) {
  const TListeNumeros& selection = WinAffichage::InfosListe(ListeClasses).Selection;
  // With nothing selected the loop below would find no mismatch and colour every block, hence this
  // early exit.
  if (selection.Nombre == 0) return clWhite;
  const auto contient = [](const std::vector<std::uint32_t>& v, std::uint32_t n) {
    // The binary search needs both lists of the range sorted in ascending order.
    return std::binary_search(v.begin(), v.end(), n);
  };
  for (std::uint32_t i = 1; i <= selection.Nombre; ++i) {
    const std::uint32_t element = selection.Valeur(i);
    std::uint32_t numero = 0, genre = 0, numeroElement = 0, genreElement = 0;
    // An item that cannot be resolved into a resource cannot be shown to be in the range, so the
    // whole block is white.
    if (!WinAffRessource::RessourceDeLElement(ListeClasses, element, numero, genre, numeroElement,
                                              genreElement))
      return clWhite;
    // The item counts as present if either the resource or the element it resolves to is in the
    // list of its kind. A group matches neither list.
    const auto compte = [&](std::uint32_t g, std::uint32_t n) {
      return (g == GenreClasse && contient(plage.Classes, n)) ||
             (g == GenrePartie && contient(plage.PartiesDeClasse, n));
    };
    // One missing item settles it: with classes 12 and 15 selected, a range holding 12, 15 and 20
    // is yellow, one holding 12 and 20 is white.
    if (!compte(genre, numero) && !compte(genreElement, numeroElement)) return clWhite;
  }
  return JauneClair;
}

void TFicheAffClasseLibre::DessinerCellule(int colonne, int ligne, const QRect& r) {
  TCanevas& c = GrillePlagesPermanence->Canvas();
  const std::int32_t ppj = W::PlacesParJour();
  // Places run on from one day to the next: with 10 places a day, column 2 and row 3 make place
  // 23.
  const std::int32_t place = colonne * ppj + ligne;
  const int semaine = std::max(Semaine(), 1);
  if (const TPlagePermanenceClasse* g = permanence_.PlagePermanence(place)) {
    // The block over every row of the range, raised by 3 pixels at its
    // bottom and 2 pixels inside; each cell paints its own part of it.
    const int premiere = g->Place % ppj;
    QRect bloc = GrillePlagesPermanence->RectZone({colonne, premiere, colonne, premiere + g->Duree - 1});
    if (bloc.isEmpty()) bloc = r;
    // The rectangles of the grid and the r received may have different origins. The shift between
    // the two positions of this same cell brings the block into the coordinates being painted.
    bloc.translate(r.topLeft() - GrillePlagesPermanence->RectCellule({colonne, ligne}).topLeft());
    bloc = bloc.adjusted(2, 2, -2, -5);
    // The selected block is recognised by its address, which works because plage_ and g come from
    // the same result.
    const bool choisie = g == plage_;
    TEtatCanevas etat(c);
    c.CouleurPinceau = choisie ? CouleurSurlignage : CouleurPlage(*g);
    c.RemplirRect(bloc.intersected(r));
    c.Police.setBold(true);
    c.CouleurPolice = choisie ? clWhite : clBlack;
    if (!AvecNomClasse()) {
      // The text is centred in the whole block and not in the cell, so the pieces painted by its
      // different cells line up.
      c.EcrireTexte(bloc, TexteBloc(*g), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    } else {
      // At least 1, as the height is a divisor on the next line.
      const int h = std::max(c.HauteurTexte("Ag"), 1);
      const int lignesPossibles = bloc.height() / h;
      // One line more than the resources, for the count on top. A block too low for a single line
      // gives 0 and gets no text.
      const int n = std::min(lignesPossibles, g->NombreRessources() + 1);
      // Centres the lines when there is room to spare: in a block 100 high with lines of 15 and 3
      // names, n is 4, 17 * 4 = 68 fits, and the text starts (100 - 60) / 2 + 2 = 22 pixels down.
      // Otherwise it starts at the top.
      const int haut = (h + 2) * n < bloc.height() ? (bloc.height() - n * h) / 2 + 2 : 0;
      for (int i = 0; i < n; ++i) {
        const QRect li(bloc.left(), bloc.top() + haut + i * h, bloc.width(), h);
        std::string texte = TexteBloc(*g);
        if (i > 0) {
          std::uint8_t genre = 0;
          std::uint32_t numero = 0;
          g->Ressource(i, genre, numero);
          c.Police.setBold(false);
          texte = Libelle(&c, genre, numero, bloc.width() - 4);
        }
        c.EcrireTexte(li, texte, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        // Marks on the last line that names are left out: with room for 3 lines and 5 resources,
        // the count, two names and the plus sign are shown.
        if (i == n - 1 && n < g->NombreRessources() + 1)
          c.EcrireTexte(QRect(li.right() - 12, li.top(), 12, h), "+  ", DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
      }
    }
  }
  // Drawn after the block, so that the hatching of a holiday lies over it.
  if (W::EstPlaceFeriee(semaine, place)) c.Hachurer(r, 4, clBlack, clWhite);
  std::int32_t debut = 0, fin = 0;
  W::PlacesDemiPension(debut, fin);
  // An empty interval draws no lines. The end is exclusive: for places 4 to 6 the upper line is on
  // row 4 and the lower one on row 5.
  if (debut < fin) {
    TEtatCanevas etat(c);
    c.CouleurCrayon = Lime;
    c.EpaisseurCrayon = 2;
    // The lines are set in from the cell's edges, so the pen of 2 pixels stays within what this
    // cell paints.
    if (ligne == debut) c.Ligne(QPoint(r.left(), r.top() + 1), QPoint(r.right(), r.top() + 1));
    if (ligne == fin - 1) c.Ligne(QPoint(r.left(), r.bottom() - 2), QPoint(r.right(), r.bottom() - 2));
  }
}

void TFicheAffClasseLibre::GrillePlagesPermanenceSurGrilleMouseDown(int colonne, int ligne) {
  // Negative coordinates are no cell of the grid and would make a wrong place.
  if (colonne < 0 || ligne < 0) return;
  const std::int32_t ppj = W::PlacesParJour();
  const TPlagePermanenceClasse* g = permanence_.PlagePermanence(colonne * ppj + ligne);
  // A click on a place without a range changes nothing: the former block stays selected.
  if (!g) return;
  // Set before the repaint, which compares each block with it to choose the highlight.
  plage_ = g;
  GrillePlagesPermanence->SetTitreColonnes(TitresColonnes());
  GrillePlagesPermanence->PanneauCellules()->update();
  // A range without resources is highlighted but has nothing to list.
  if (g->NombreRessources() == 0) return;
  // The pop-up is filled and shown first, because its position depends on the size its contents
  // give it.
  VoirClasses->Montrer(*g, GrillePlagesPermanence->ColWidth());
  // Beside the column clicked when it would cover it.
  TXeCustomGrille& grille = *GrillePlagesPermanence;
  const int premiere = g->Place % ppj;
  // The corners of the clicked block, in screen points: with row titles 45 wide and columns of
  // 100, column 2 goes from 245 to 345 before the conversion.
  const QPoint a = grille.mapToGlobal(QPoint(grille.GetEpaisseurTitreLignes() + colonne * grille.ColWidth(),
                                             grille.GetEpaisseurTitreColonnes() + premiere * grille.RowHeight()));
  const QPoint b = grille.mapToGlobal(
      QPoint(grille.GetEpaisseurTitreLignes() + (colonne + 1) * grille.ColWidth(),
             grille.GetEpaisseurTitreColonnes() + (premiere + g->Duree) * grille.RowHeight()));
  const QRect f = VoirClasses->frameGeometry();
  // The window moves sideways if at all; its top is kept.
  VoirClasses->move(FicAffClasseLibre::GaucheFenetre(f, a, b), f.top());
}

namespace FicAffClasseLibre {

int GaucheFenetre(const QRect& f, const QPoint& a, const QPoint& b) {
  // The right and bottom are computed, since QRect's own right() and bottom() are one pixel less
  // than left plus width and top plus height.
  const int gauche = f.left(), droite = f.left() + f.width(), haut = f.top(), bas = f.top() + f.height();
  const auto entre = [](int v, int x, int y) { return v > x && v < y; };
  // Either side of the window falls inside the column, or the window spans the column completely.
  const bool horizontal = entre(gauche, a.x(), b.x()) || entre(droite, a.x(), b.x()) ||
                          (gauche <= a.x() && droite >= b.x());
  const bool vertical = entre(a.y(), haut, bas) || entre(haut, a.y(), b.y());
  if (!horizontal || !vertical) return gauche;
  // Goes to the left with a gap of 20, or to the right if that would be below 0. With a width of
  // 162, a column starting at 245 gives 63; one from 150 to 250 gives -32, so the window goes to
  // 270.
  const int g = a.x() - f.width() - 20;
  return g < 0 ? b.x() + 20 : g;
}

int SemaineInitiale(TDateTime aujourdhui) {
  const auto& infos = WinPreference::InfosBaseCourante();
  if (aujourdhui < infos.DateDebutAnnee) return 1;
  // A date after the end of the year is taken as its last day, which yields the last week.
  const TDateTime jour = aujourdhui > infos.DateFinAnnee ? infos.DateFinAnnee : aujourdhui;
  // The start loses its time of day so that weeks change at midnight. If the year starts on day
  // 1000, day 1015 gives 15 / 7, cut to 2, plus 1: week 3.
  const std::int64_t s = static_cast<std::int64_t>((jour - static_cast<double>(static_cast<std::int64_t>(
                                                                infos.DateDebutAnnee))) / 7.0) + 1;
  // The chooser has 52 weeks, so a longer year stops at the last one.
  return static_cast<int>(std::clamp<std::int64_t>(s, 1, 52));
}

void Initialiser() {
  Traduction::AjouterTextes(TextesAffClasseLibre);
  // Its two prints read the week and choices it shows, while it is the
  // current display form.
  ImpressionsClassesLibres::Services.AffichageCourant =
      []() -> std::optional<ImpressionsClassesLibres::TAffichage> {
    // The prints get no value unless this form is the one on display, even if it still exists
    // behind another.
    const TCompositionAffichage* c = WinAffichage::CompositionCourante();
    if (!c || !Fiche || c->Fiche != Fiche) return std::nullopt;
    ImpressionsClassesLibres::TAffichage a;
    // Same fallback as the grid: without a chosen week, week 1 is printed.
    a.Semaine = std::max(Fiche->Semaine(), 1);
    a.Motifs = Fiche->Motifs();
    a.PlagesHoraires = Fiche->PlagesHoraires();
    a.AvecNomClasse = Fiche->AvecNomClasse();
    return a;
  };
  // The tree receives a function and not a form, so the form is created when it is asked for.
  WinArborescenceZEM::EnregistrerFiche(
      "ZEM", "CLA", "CLASSESANSCOURS",
      {"TFicheAffClasseLibre", [] { return new TFicheAffClasseLibre; }});
}

void Finaliser() {
  // The provider is removed before the form it reads is deleted.
  ImpressionsClassesLibres::Services.AffichageCourant = nullptr;
  delete Fiche;
  Fiche = nullptr;
  // Forgets the choices, so that after a new Initialiser the display opens with its defaults.
  etatSauve = TEtatSauve{};
}

}  // namespace FicAffClasseLibre
}  // namespace zem
