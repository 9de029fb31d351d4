/*
 * Finds the places of the week grid where rooms are free, lists the rooms of the place clicked,
 * then places the selected course there or creates a new one. Over the courses list (kind 7) the
 * search comes from the selected course, elsewhere from the duration, week kind and displayed
 * weeks. Actualiser sets the mode and prepares recherche_, RechercherClick fills resultats_, a
 * click on the grid sets place_ and moitie_, and PlacerCreerLeCoursClick reads them together with
 * the selected rows. Changing the room source, week kind or duration drops the results, and a new
 * search is needed before a place can be chosen.
 */
#include "ui/resources/rooms/FicAffRechercheSalleLibre.h"

#include <QLabel>
#include <QResizeEvent>

#include <algorithm>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinApplicationZem.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "framework/ArrayOfCardinal.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinDuree.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinSalle.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/grids/GrilleZoom.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeCustomGrille.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XeSkinListeSimple.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/skin/XebsSkinEdit.h"
#include "ui/resources/rooms/WinAffSalle.h"
#include "ui/store/ControlesFiches.h"

namespace zem {
namespace {

namespace WL = WinLibre;
using Traduction::Traduire;

// Texts by key, registered by Initialiser and read back with Traduire, so a key changed here must
// change at its uses too. The two questions ending in "Continuer ?" aren't named elsewhere in this
// code: the placement asks the one whose key CleQuestionAvantPlacement returns.
const Traduction::TTexte Textes[] = {
    {"FicAffRechercheSalleLibreRechercheLibres", "Salles libres"},
    {"FicAffRechercheSalleLibreRechercheSalle", "Rechercher des salles"},
    {"FicAffRechercheSalleLibreSallesSelectionnees", "Salles sélectionnées"},
    {"FicAffRechercheSalleLibreSallesExtraites", "Salles extraites"},
    {"FicAffRechercheSalleLibreToutesLesSalles", "Toutes les salles"},
    {"FicAffRechercheSalleLibreHebdomadaire", "Hebdomadaire"},
    {"FicAffRechercheSalleLibreParQuinzaine", "Par quinzaine"},
    {"FicAffRechercheSalleLibreDuree", "Durée"},
    {"FicAffRechercheSalleLibreCapacite", "Capacité minimale"},
    {"FicAffRechercheSalleLibreRechercher", "Rechercher"},
    {"FicAffRechercheSalleLibreMatiereDuCours", "Matière du cours"},
    {"FicAffRechercheSalleLibreSalles", "Salles libres"},
    {"FicAffRechercheSalleLibreChoixPlace", "Choisissez une place"},
    {"FicAffRechercheSalleLibreNom", "Salle"},
    {"FicAffRechercheSalleLibreHintNom", "Le nom de la salle et, entre parenthèses, son groupe"},
    {"FicAffRechercheSalleLibreCap", "Cap."},
    {"FicAffRechercheSalleLibreHintCapacite", "La capacité de la salle"},
    {"FicAffRechercheSalleLibrePlacerLeCours", "Placer le cours"},
    {"FicAffRechercheSalleLibreCreerLeCours", "Créer le cours"},
    {"FicAffRechercheSalleLibrePasDeSelection",
     "Sélectionnez un seul cours dans la liste des cours."},
    {"FicAffRechercheSalleLibreComplexeOuPose",
     "Les salles libres ne se cherchent pas pour un cours complexe, imposé ou en échec."},
    {"FicAffRechercheSalleLibreSelectionnerUnCours",
     "Sélectionnez un cours dans la liste des cours."},
    {"FicAffRechercheSalleLibreTitreCours", "création d'un cours"},
    {"FicAffRechercheSalleLibreTitreRessource", "salles d'un cours"},
    {"WinLibreAucunePlaceTrouvee", "Aucune place n'a été trouvée."},
    {"FicAffRechercheSalleLibrePeriodeCloturee",
     "La période affichée est clôturée : le cours ne peut pas y être placé."},
    {"FicAffRechercheSalleLibreNonFractionnable",
     "Le cours n'est pas fractionnable et certaines de ses semaines sont hors des périodes "
     "affichées."},
    {"FicAffRechercheSalleLibreCoursPlaceUniquementSurPeriodesNonCloturees",
     "Le cours ne sera placé que sur les périodes non clôturées. Continuer ?"},
    {"FicAffRechercheSalleLibreCoursPlaceUniquementSurPeriodeActive",
     "Le cours ne sera placé que sur la période affichée. Continuer ?"},
};

// Blue is in the high byte and red in the low one: 0x0000FF is red, 0xFFFF80 a light cyan.
constexpr TColor Rouge = 0x0000FF, Blanc = 0xFFFFFF, Couverte = 0xE3E3E3, LibreSouple = 0xFFFF80,
                 CouverteSouple = 0xFFFFCC;
constexpr int Marge = 4;

// Places are numbered from 0 down a day, then day after day: with 10 places a day, place 3 of day
// 2 is 3 + 2 × 10 = 23. The floor of 1 keeps the range 0 to ParJour() - 1 valid when the mouse
// position is clamped to it.
std::int32_t ParJour() {
  return std::max(WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParJour, 1);
}

std::string AvecNombre(const char* cle, std::int64_t n) {
  return Traduire(cle) + " (" + std::to_string(n) + ")";
}

// Walks the whole room table, the callback returning false so that the walk goes on, and leaves
// out the default record, which isn't a real room.
std::int64_t NombreSallesExtraites() {
  std::int64_t n = 0;
  TUniteTable& u = WinSalle::Unite();
  const std::uint32_t parDefaut = u.NumeroParDefaut();
  u.Parcourir(WinSalle::IndexNom, [&] {
    if (u.NumeroCourant() != parDefaut && WinAffSalle::EstExtraiteSalle(u.NumeroCourant())) ++n;
    return false;
  });
  return n;
}

// The list counts from 1 and the vector from 0. The result is a copy, so it stays as it was when
// the list's selection changes later.
std::vector<std::uint32_t> Selection(std::uint8_t genreListe) {
  const TListeNumeros& l = WinAffichage::InfosListe(genreListe).Selection;
  std::vector<std::uint32_t> v;
  for (std::uint32_t i = 1; i <= l.Nombre; ++i) v.push_back(l.Valeur(i));
  return v;
}

}  // namespace

TFicheAffRechercheSalleLibre::TFicheAffRechercheSalleLibre(QWidget* parent)
    : TFormAffichageZEM(parent) {
  setWindowTitle(VersQString(Traduire("FicAffRechercheSalleLibreRechercheLibres")));
  Construire();
  RemplacerInstance(FicAffRechercheSalleLibre::FicheAffRechercheSalleLibre);
}

TFicheAffRechercheSalleLibre::~TFicheAffRechercheSalleLibre() {
  // A sheet already replaced by another must not clear the pointer to the new one.
  if (FicAffRechercheSalleLibre::FicheAffRechercheSalleLibre == this)
    FicAffRechercheSalleLibre::FicheAffRechercheSalleLibre = nullptr;
}

// Creates the controls and connects their handlers; positions are left to Disposer. The grid and
// the command start disabled, since there are no results to choose from yet.
void TFicheAffRechercheSalleLibre::Construire() {
  PanelSalleLibre = ControlesFiches::Panneau(this, "PanelSalleLibre");
  DefinirPanneauPrincipal(PanelSalleLibre);
  QWidget* p = PanelSalleLibre;
  PanelTitreSalleLibre = new TXeSkinPanelTitre(p);
  PanelTitreSalleLibre->setObjectName(QStringLiteral("PanelTitreSalleLibre"));
  PanelTitreSalleLibre->SetTypeTitre(TT_Principal);

  GroupeRechercheSalle = new TXeSkinGroupBox(p);
  GroupeRechercheSalle->setObjectName(QStringLiteral("GroupeRechercheSalle"));
  GroupeRechercheSalle->SetCaption(Traduire("FicAffRechercheSalleLibreRechercheSalle"));
  QWidget* g = GroupeRechercheSalle;
  // Group 1 holds the rooms to search and group 2 the week kinds, so one button of each is checked
  // independently of the other group. A click on any of them makes the results out of date, hence
  // the reset.
  const auto radio = [&](const char* nom, const char* cle, int groupe) {
    auto* r = new TXeSkinRadioButton(g);
    r->setObjectName(VersQString(nom));
    r->SetCaption(Traduire(cle));
    r->GroupIndex = groupe;
    r->OnClick = [this](TXeCustomCBRB&) { ToutReinitialiser(); };
    return r;
  };
  SallesSelectionnees = radio("SallesSelectionnees", "FicAffRechercheSalleLibreSallesSelectionnees", 1);
  SallesExtraites = radio("SallesExtraites", "FicAffRechercheSalleLibreSallesExtraites", 1);
  ToutesLesSalles = radio("ToutesLesSalles", "FicAffRechercheSalleLibreToutesLesSalles", 1);
  // Without notification, because the click handler reaches the grid and the room list, which are
  // created further down.
  ToutesLesSalles->SetCheckedSansNotification(true);
  PanelHebdomadaire = radio("PanelHebdomadaire", "FicAffRechercheSalleLibreHebdomadaire", 2);
  PanelQuinzaine = radio("PanelQuinzaine", "FicAffRechercheSalleLibreParQuinzaine", 2);
  PanelHebdomadaire->SetCheckedSansNotification(true);
  LabelDuree = ControlesFiches::Label(g, "LabelDuree", Traduire("FicAffRechercheSalleLibreDuree"), {});
  SaisieDuree = new TXebsSkinComboBox(g);
  SaisieDuree->setObjectName(QStringLiteral("SaisieDuree"));
  SaisieDuree->OnChange = [this](TXebsSkinComboBox&) { ToutReinitialiser(); };
  LabelEffectif =
      ControlesFiches::Label(g, "LabelEffectif", Traduire("FicAffRechercheSalleLibreCapacite"), {});
  Effectif = new TXebsSkinSpinEdit(g);
  Effectif->setObjectName(QStringLiteral("Effectif"));
  Effectif->SetMinValue(0);
  Effectif->SetMaxValue(999);
  Rechercher = ControlesFiches::Bouton(g, "Rechercher", Traduire("FicAffRechercheSalleLibreRechercher"),
                                       mrNone, {});
  connect(Rechercher, &QAbstractButton::clicked, this, [this] { RechercherClick(); });

  TitreGrille = new TXeSkinPanelTitre(p);
  TitreGrille->setObjectName(QStringLiteral("TitreGrille"));
  TitreGrille->SetCaption(Traduire("FicAffRechercheSalleLibreChoixPlace"));
  GrilleSalles = new TXeCustomGrille(p);
  GrilleSalles->setObjectName(QStringLiteral("GrilleSalles"));
  GrilleSalles->SetEpaisseurTitreColonnes(18);
  GrilleSalles->SetEpaisseurTitreLignes(40);
  GrilleSalles->OnDrawCell = [this](TCustomGrille& grille, int c, int r, const QRect& rect) {
    DessinerCellule(grille, c, r, rect);
  };
  GrilleSalles->SurRequeteSeparateurGrille = [](TCustomGrille& grille, int i, TListCoord cellule) {
    return WinGrill::TypeSeparation(grille, i, cellule);
  };
  // The left button chooses a place and starts a drag. Until it is released each move chooses
  // again, with the last argument true so that a pointer outside the cells is brought back to the
  // edge instead of being ignored.
  GrilleSalles->SurGrilleMouseDown = [this](TCustomGrille&, Qt::MouseButton b, Qt::KeyboardModifiers,
                                            int x, int, TListCoord cellule) {
    if (b != Qt::LeftButton) return;
    glisse_ = true;
    SourisGrille(x, cellule, false);
  };
  GrilleSalles->SurGrilleMouseMove = [this](TCustomGrille&, Qt::MouseButton, Qt::KeyboardModifiers,
                                            int x, int, TListCoord cellule) {
    if (glisse_) SourisGrille(x, cellule, true);
  };
  GrilleSalles->SurGrilleMouseUp = [this](TCustomGrille&, Qt::MouseButton, Qt::KeyboardModifiers,
                                          int, int, TListCoord) { glisse_ = false; };

  TitreListeSalles = new TXeSkinPanelTitre(p);
  TitreListeSalles->setObjectName(QStringLiteral("TitreListeSalles"));
  TitreListeSalles->SetCaption(Traduire("FicAffRechercheSalleLibreSalles"));
  for (TXeSkinPanelTitre* t : {PanelTitreSalleLibre, TitreGrille, TitreListeSalles})
    t->SetBoutonFermer(false);
  RechercheListeSalles = new TXeSkinListe(p);
  RechercheListeSalles->setObjectName(QStringLiteral("RechercheListeSalles"));
  XeSkinListeSimple::Preparer(*RechercheListeSalles, 16, 1, true);
  // The key is captured as a pointer, so it must outlive the list; the callers pass string
  // literals. The title is translated at each drawing.
  const auto titre = [](const char* cle, std::uint32_t format) {
    return [cle, format](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
      l.Canvas().EcrireTexteCellule(r, 3, 1, Traduire(cle), format | DT_VCENTER);
    };
  };
  // Here ligne counts from 1 without the title rows, hence the rang + 1 of the callers. A selected
  // row keeps the brush it was given, and so does every row in consultation.
  const auto fond = [this](TZemCustomList& l, int ligne) {
    if (!l.EstSelectionnee(ligne) && !WinFichier::EnConsultation())
      l.Canvas().CouleurPinceau = TXeSkinListe::CouleurSecondaire(&l);
  };
  RechercheListeSalles->AjouterColonne(
      "1", 82, titre("FicAffRechercheSalleLibreNom", DT_LEFT), nullptr,
      [this, fond](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
        // The row received counts the fixed title rows, so rang is the index from 0 in the rooms
        // of the place. The check that follows keeps a row from reading past the end when the list
        // has more rows than there are rooms.
        const int rang = ligne - l.FixedRows();
        const auto& salles = SallesDeLaPlace();
        if (rang < 0 || static_cast<std::size_t>(rang) >= salles.size()) return;
        const std::uint32_t s = salles[static_cast<std::size_t>(rang)];
        fond(l, rang + 1);
        // A room on another site than the course's is written in red.
        const TColor avant = l.Canvas().CouleurPolice;
        if (ModeCours() && WinLibre::SiteDifferentDuCours(s, resultats_.SiteCours))
          l.Canvas().CouleurPolice = Rouge;
        l.Canvas().EcrireTexteCellule(
            r, 3, 1, WinSalle::NomSalle(s) + WinSalle::LibelleGroupeDeSallesSalle(s, true, true),
            DT_LEFT | DT_VCENTER);
        // Put back so that the red doesn't carry over to the cells drawn next.
        l.Canvas().CouleurPolice = avant;
      },
      nullptr, Traduire("FicAffRechercheSalleLibreHintNom"));
  RechercheListeSalles->AjouterColonne(
      "2", 42, titre("FicAffRechercheSalleLibreCap", DT_CENTER), nullptr,
      [this, fond](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
        const int rang = ligne - l.FixedRows();
        const auto& salles = SallesDeLaPlace();
        if (rang < 0 || static_cast<std::size_t>(rang) >= salles.size()) return;
        fond(l, rang + 1);
        const std::int32_t c = WinSalle::CapaciteSalle(salles[static_cast<std::size_t>(rang)]);
        // The number is aligned on the right of the cell's first two thirds, so in a column of 42
        // it ends near 28, under the centred title. A capacity of 0 is written as an empty cell.
        QRect gauche = r;
        gauche.setWidth(r.width() * 2 / 3);
        l.Canvas().EcrireTexteCellule(gauche, 1, 1, c == 0 ? std::string() : std::to_string(c),
                                      DT_RIGHT | DT_VCENTER);
      },
      nullptr, Traduire("FicAffRechercheSalleLibreHintCapacite"));
  // Keeps the clicked row, counted from 0, for SelectionListe, which needs to know which of the
  // selected rooms was clicked last when the selection has to be reduced.
  RechercheListeSalles->SurRequeteSelection = [this](TZemCustomList& l, TListCoord c) {
    ligneCliquee_ = c.Y - l.FixedRows();
    return true;
  };
  RechercheListeSalles->SurSelection = [this](TZemCustomList&) { SelectionListe(); };

  PanelMatiereCours = ControlesFiches::Panneau(p, "PanelMatiereCours");
  Label1 = ControlesFiches::Label(PanelMatiereCours, "Label1",
                                  Traduire("FicAffRechercheSalleLibreMatiereDuCours"), {});
  MatiereDuCours = new TXebsSkinComboBox(PanelMatiereCours);
  MatiereDuCours->setObjectName(QStringLiteral("MatiereDuCours"));
  PanelInfos = ControlesFiches::Panneau(p, "PanelInfos");
  CaptionInfos = ControlesFiches::Label(PanelInfos, "CaptionInfos", {}, {});
  CaptionInfos->setWordWrap(true);
  PlacerCreerLeCours = ControlesFiches::Bouton(
      p, "PlacerCreerLeCours", Traduire("FicAffRechercheSalleLibreCreerLeCours"), mrNone, {});
  connect(PlacerCreerLeCours, &QAbstractButton::clicked, this, [this] { PlacerCreerLeCoursClick(); });
  PlacerCreerLeCours->setEnabled(false);
  GrilleSalles->setEnabled(false);
  PanelInfos->hide();
}

// The width step runs from 1 to 7 and is clamped to it: 0 gives 345 like step 1, and 9 gives 1140
// like step 7.
std::int32_t TFicheAffRechercheSalleLibre::GetTailleNecessaire(const TypeTailleAffichage& taille) {
  static constexpr std::int32_t Largeurs[] = {345, 465, 565, 675, 800, 945, 1140};
  return Largeurs[std::clamp(taille.IndiceLargeur, 1, 7) - 1];
}

void TFicheAffRechercheSalleLibre::DefinirEmplacement(const TypeTailleAffichage& taille,
                                                      const TRectAffichage& rect) {
  TFormAffichageZEM::DefinirEmplacement(taille, rect);
  Disposer();
}

void TFicheAffRechercheSalleLibre::resizeEvent(QResizeEvent* e) {
  TFormAffichageZEM::resizeEvent(e);
  Disposer();
}

// Places everything by hand from the panel's size and genreCours_, so it must run again after a
// resize and after a change of mode. Actualiser calls it last for that reason.
void TFicheAffRechercheSalleLibre::Disposer() {
  const int l = PanelSalleLibre->width(), h = PanelSalleLibre->height();
  if (l <= 0 || h <= 0) return;
  static constexpr int Droites[] = {140, 150, 155, 185, 215, 225, 235};
  // Width of the rooms column: step 3 gives 155 + 40 = 195, of which the name column gets 195 - 42
  // - 24 = 129.
  const int droite = Droites[std::clamp(Taille().IndiceLargeur, 1, 7) - 1] + 40;
  int y = 0;
  PanelTitreSalleLibre->setGeometry(0, y, l, 22);
  y += 24;
  // The search's settings: the rooms searched on the first row, the week
  // kind, duration, capacity and command on the second.
  const int hg = 78;
  GroupeRechercheSalle->setGeometry(0, y, l, hg);
  // With a width of 500, lg is 500 - 8 - 12 = 480 and each button gets 160.
  const int lg = l - 2 * Marge - 12, tiers = lg / 3;
  // Over the courses list the button for the selected rooms is hidden, so the two others move one
  // third to the left.
  if (genreCours_) {
    SallesExtraites->setGeometry(10, 20, tiers, 20);
    ToutesLesSalles->setGeometry(10 + tiers, 20, tiers, 20);
  } else {
    SallesSelectionnees->setGeometry(10, 20, tiers, 20);
    SallesExtraites->setGeometry(10 + tiers, 20, tiers, 20);
    ToutesLesSalles->setGeometry(10 + 2 * tiers, 20, tiers, 20);
  }
  int x = 10;
  for (TXeSkinRadioButton* r : {PanelHebdomadaire, PanelQuinzaine}) {
    r->setGeometry(x, 48, 110, 20);
    x += 112;
  }
  // The week kind buttons are hidden over the courses list, so the row starts again at 10. The
  // duration, hidden as well, still takes its 126, which puts the capacity at 136 instead of 360.
  if (genreCours_) x = 10;
  LabelDuree->setGeometry(x, 50, 45, 18);
  SaisieDuree->setGeometry(x + 46, 47, 70, 22);
  x += 126;
  LabelEffectif->setGeometry(x, 50, 115, 18);
  Effectif->setGeometry(x + 116, 47, 55, 22);
  // Held to the right edge, but never over the capacity field, which ends at x + 171.
  Rechercher->setGeometry(std::max(x + 180, l - 130), 46, 104, 24);
  // From here y is 24 + 78 + 4 = 106. With a height of 600 the grid and its title get 600 - 106 -
  // 34 - 4 = 456; the floors of 100 and 60 keep their sizes positive on a small panel.
  y += hg + Marge;
  // The grid on the left, the rooms of the chosen place on the right; the
  // subject, the information and the command under them.
  const int bas = 34, lgr = std::max(l - droite - Marge, 100), hc = std::max(h - y - bas - Marge, 60);
  TitreGrille->setGeometry(0, y, lgr, 22);
  GrilleSalles->setGeometry(0, y + 24, lgr, hc - 24);
  TitreListeSalles->setGeometry(lgr + Marge, y, droite, 22);
  RechercheListeSalles->setGeometry(lgr + Marge, y + 24, droite, hc - 24);
  // The name takes what the capacity and the scroll bar leave.
  RechercheListeSalles->SetLargeurColonne(1, std::max(droite - 42 - 24, 50));
  GrilleSalles->MettreEnPage();
  const int yb = y + hc + Marge;
  PanelMatiereCours->setGeometry(0, yb, 330, 26);
  Label1->setGeometry(0, 4, 110, 18);
  MatiereDuCours->setGeometry(115, 2, 210, 22);
  // The subject's panel, 330 wide, is hidden over the courses list, so the information can then
  // start at the left edge.
  PanelInfos->setGeometry(genreCours_ ? 0 : 335, yb - 4, std::max(l - 150 - (genreCours_ ? 0 : 335), 50), 34);
  CaptionInfos->setGeometry(0, 0, PanelInfos->width(), 34);
  PlacerCreerLeCours->setGeometry(l - 150, yb, 140, 26);
}

// Rebuilds the durations at each entry, because they depend on the grid of the current base, and
// only then refreshes the rest.
void TFicheAffRechercheSalleLibre::Entrer() {
  actif_ = true;
  SaisieDuree->Vider();
  const std::int32_t parJour = ParJour();
  // Row k - 1 stands for k places, the rule DureeChoisie reads back; DureeEnTexte is given twice
  // the number of places.
  for (std::int32_t k = 1; k <= parJour; ++k)
    SaisieDuree->AjouterElement(WinDuree::DureeEnTexte(static_cast<std::uint32_t>(2 * k), false));
  const std::int32_t parHeure =
      std::max(WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParHeure, 1);
  // One hour is proposed first, or the whole day if it is shorter: with 2 places an hour, row 1 is
  // chosen, which is 2 places.
  SaisieDuree->SetItemIndex(std::min(parHeure, parJour) - 1);
  Actualiser(0);
}

// The results and the search don't outlive the display; Entrer prepares a new search through
// Actualiser.
void TFicheAffRechercheSalleLibre::Sortir() {
  resultats_ = {};
  recherche_ = {};
  actif_ = false;
}

// Rows count from 0 and durations from 1. A negative index, with no row chosen, also gives one
// place.
std::int32_t TFicheAffRechercheSalleLibre::DureeChoisie() const {
  return std::max(SaisieDuree->ItemIndex() + 1, 1);
}

// Brings the sheet in line with the current list, the selections and the displayed weeks. The mode
// comes first, because the captions, visible controls and search depend on it, and recherche_ is
// prepared before ModeCours() is asked. Earlier results are always dropped, since they may no
// longer match.
void TFicheAffRechercheSalleLibre::Actualiser(std::int32_t) {
  genreCours_ = WinAffichage::GenreListeCourante() == 7;
  SallesSelectionnees->SetCaption(
      AvecNombre("FicAffRechercheSalleLibreSallesSelectionnees",
                 WinAffichage::InfosListe(6).Selection.Nombre));
  SallesExtraites->SetCaption(AvecNombre("FicAffRechercheSalleLibreSallesExtraites", NombreSallesExtraites()));
  // The default record is taken off the count, as in NombreSallesExtraites, and an empty table
  // gives 0 rather than -1.
  ToutesLesSalles->SetCaption(AvecNombre("FicAffRechercheSalleLibreToutesLesSalles",
                                         std::max<std::int64_t>(static_cast<std::int64_t>(WinSalle::Unite().Nombre()) - 1, 0)));
  SallesSelectionnees->setVisible(!genreCours_);
  // The hidden button must not stay checked, or no visible button would show which rooms are
  // searched. No notification is needed, as the reset comes at the end.
  if (genreCours_ && SallesSelectionnees->Checked()) ToutesLesSalles->SetCheckedSansNotification(true);
  recherche_ = {};
  std::string info;
  if (genreCours_) {
    const std::vector<std::uint32_t> cours = Selection(7);
    // The refusal is tested before cours.front() is read, which relies on an empty selection being
    // refused. With a refusal recherche_ stays empty and info receives the key of the explanation.
    switch (WL::RefusDuCours(cours, WinDomaine::SemainesSelectionnees)) {
      case WL::TRefusCours::Aucun:
        recherche_ = WL::RechercheDuCours(cours.front(), WinDomaine::SemainesSelectionnees);
        break;
      case WL::TRefusCours::PlusieursCours:
        info = "FicAffRechercheSalleLibrePasDeSelection";
        break;
      case WL::TRefusCours::AucunCours:
        info = "FicAffRechercheSalleLibreSelectionnerUnCours";
        break;
      case WL::TRefusCours::PeriodeCloturee:
        info = "FicAffRechercheSalleLibrePeriodeCloturee";
        break;
      case WL::TRefusCours::NonFractionnable:
        info = "FicAffRechercheSalleLibreNonFractionnable";
        break;
      // The refusals not named above share one explanation.
      default:
        info = "FicAffRechercheSalleLibreComplexeOuPose";
        break;
    }
  }
  CaptionInfos->setText(info.empty() ? QString() : VersQString(Traduire(info)));
  PanelInfos->setVisible(!info.empty());
  // Outside the courses list a search can always be started; over it, only with a course that was
  // accepted.
  Rechercher->setEnabled(!genreCours_ || ModeCours());
  PlacerCreerLeCours->SetCaption(Traduire(genreCours_ ? "FicAffRechercheSalleLibrePlacerLeCours"
                                                      : "FicAffRechercheSalleLibreCreerLeCours"));
  for (QWidget* w : {static_cast<QWidget*>(PanelHebdomadaire), static_cast<QWidget*>(PanelQuinzaine)})
    w->setVisible(!genreCours_);
  LabelDuree->setVisible(!genreCours_);
  SaisieDuree->setVisible(!genreCours_);
  PanelMatiereCours->setVisible(!genreCours_);
  PanelTitreSalleLibre->SetCaption(
      Traduire("FicAffRechercheSalleLibreRechercheLibres") + " - " +
      Traduire(genreCours_ ? "FicAffRechercheSalleLibreTitreRessource"
                           : "FicAffRechercheSalleLibreTitreCours"));
  WinGrill::DimensionnerGrille(*GrilleSalles, 0);
  MajMatieres();
  resultats_ = {};
  // ToutReinitialiser empties the list and redraws only if the grid is enabled, so it is enabled
  // just before and comes out disabled.
  GrilleSalles->setEnabled(true);  // emptied below
  ToutReinitialiser();
  Disposer();
}

// A disabled grid has already been emptied, so several settings changed in a row redraw it once.
// Afterwards the grid stays disabled until RechercherClick enables it, and the command until rooms
// are selected.
void TFicheAffRechercheSalleLibre::ToutReinitialiser() {
  if (GrilleSalles->isEnabled()) {
    resultats_ = {};
    place_ = WL::AucunePlace;
    RechercheListeSalles->ViderSelection();
    RechercheListeSalles->InitialiserLignes(0);
    GrilleSalles->Rafraichir();
  }
  GrilleSalles->setEnabled(false);
  PlacerCreerLeCours->setEnabled(false);
}

// The combo box and matieres_ are filled in the same pass, so a row of one is the index in the
// other; PlacerCreerLeCoursClick depends on it. The chosen row number is kept, brought back to the
// last row if the list is shorter: row 9 becomes row 4 with 5 subjects.
void TFicheAffRechercheSalleLibre::MajMatieres() {
  const int avant = std::max(MatiereDuCours->ItemIndex(), 0);
  MatiereDuCours->Vider();
  matieres_.clear();
  TUniteTable& u = WinMatiere::Unite();
  const std::uint32_t parDefaut = u.NumeroParDefaut();
  u.Parcourir(WinMatiere::IndexLibelleCode, [&] {
    if (u.NumeroCourant() != parDefaut) {
      matieres_.push_back(u.NumeroCourant());
      MatiereDuCours->AjouterElement(WinMatiere::LibelleMatiereCourante());
    }
    return false;
  });
  if (!matieres_.empty())
    MatiereDuCours->SetItemIndex(std::min(avant, static_cast<int>(matieres_.size()) - 1));
}

// Completes the search prepared by Actualiser and runs it. For a course, the duration, week kind
// and weeks are already in recherche_; otherwise they are read from the controls and the displayed
// weeks. The capacity and the rooms to search come from the controls in both modes.
void TFicheAffRechercheSalleLibre::RechercherClick() {
  ToutReinitialiser();
  WL::TRechercheSalles r = recherche_;
  if (!ModeCours()) {
    // The courses list without an accepted course: there is nothing to search for.
    if (genreCours_) return;
    r.Duree = DureeChoisie();
    r.Hebdomadaire = PanelHebdomadaire->Checked();
    r.Semaines = WinDomaine::SemainesSelectionnees;
  }
  r.Capacite = Effectif->Value();
  // The selected rooms count only outside the courses list, where their button is visible; all
  // rooms are the fallback.
  r.Source = SallesSelectionnees->Checked() && !genreCours_ ? WL::SourceSelection
             : SallesExtraites->Checked()                   ? WL::SourceExtraites
                                                            : WL::SourceToutes;
  if (r.Source == WL::SourceSelection) r.Selection = Selection(6);
  // Kept beside the results, because the drawing, the mouse and the placement read the duration
  // and week kind of the search that produced them.
  recherche_ = r;
  resultats_ = WL::RechercherSallesLibres(recherche_);
  const bool trouve = resultats_.Trouve();
  if (!trouve) CaptionInfos->setText(VersQString(Traduire("WinLibreAucunePlaceTrouvee")));
  PanelInfos->setVisible(!trouve);
  // Enabled even when nothing was found, so that the next reset empties and redraws it.
  GrilleSalles->setEnabled(true);
  GrilleSalles->Rafraichir();
}

// The rooms for the chosen place and half of the fortnight. The reference must not be kept past
// the next search or reset, which replaces resultats_.
const std::vector<std::uint32_t>& TFicheAffRechercheSalleLibre::SallesDeLaPlace() const {
  return resultats_.Salles(place_, moitie_);
}

// The number of distinct rooms, or an empty text instead of 0. With 10 places a day, place 3 of
// day 1 reads the rooms of place 13.
std::string TFicheAffRechercheSalleLibre::TexteCellule(int jour, int placeDuJour,
                                                       std::uint8_t moitie) const {
  const auto& v = resultats_.Salles(placeDuJour + jour * ParJour(), moitie);
  return v.empty() ? std::string() : std::to_string(WL::NombreSallesDistinctes(v));
}

// Draws a whole cell for a weekly search and two halves, one for each week of the fortnight,
// otherwise. Each half has its own rooms and colour: red when chosen, white when rooms are free,
// grey when only covered, with paler blue tints for soft reasons; anything else keeps the grid's
// background.
void TFicheAffRechercheSalleLibre::DessinerCellule(TCustomGrille& grille, int colonne, int ligne,
                                                   const QRect& rect) {
  TCanevas& c = grille.Canvas();
  const bool quinzaine = !recherche_.Hebdomadaire;
  const std::int32_t place = ligne + colonne * ParJour();
  for (std::uint8_t moitie = 1; moitie <= (quinzaine ? 2 : 1); ++moitie) {
    QRect r = rect;
    if (quinzaine) {
      // The halves share no pixel: a cell 41 wide starting at 0 gives 0 to 19 and 20 to 40.
      // MoitieDuPoint cuts at the same middle, so a click falls on the half that is seen.
      const int milieu = rect.left() + rect.width() / 2;
      if (moitie == 1)
        r.setRight(milieu - 1);
      else
        r.setLeft(milieu);
    }
    const auto& salles = resultats_.Salles(place, moitie);
    // The choice colours as many places as the course lasts: from place 12 with a duration of 3,
    // places 12, 13 and 14, in the chosen half alone. ChoisirPlace refuses a course that passes
    // the end of the day, so the red can't run on into the next column.
    const bool choisie = place_ != WL::AucunePlace && moitie == moitie_ && place >= place_ &&
                         place < place_ + recherche_.Duree && !SallesDeLaPlace().empty();
    // In course mode, a place where the engine has only soft reasons
    // against the course is tinted.
    const bool souple = resultats_.PlaceSouple(place, moitie);
    TColor fond = 0;
    bool remplir = true;
    // The order matters: the choice hides the other states, and PlaceCouverte is asked only about
    // a place that has no rooms of its own.
    if (choisie)
      fond = Rouge;
    else if (!salles.empty())
      fond = souple ? LibreSouple : Blanc;
    else if (WL::PlaceCouverte(resultats_, place, moitie, recherche_.Duree, ParJour()))
      fond = souple ? CouverteSouple : Couverte;
    else
      remplir = false;
    if (remplir) {
      c.CouleurPinceau = fond;
      c.RemplirRect(r);
    }
    if (!salles.empty()) {
      // Bold is set to false as well as to true, so that the chosen half's font isn't kept for the
      // cells drawn after it.
      QFont f = c.Police;
      f.setBold(choisie);
      c.Police = f;
      c.CouleurPolice = choisie ? Blanc : 0;
      c.EcrireTexteCelluleSansFond(r, 0, -1, std::to_string(WL::NombreSallesDistinctes(salles)),
                                   DT_CENTER | DT_VCENTER);
    }
  }
}

// A weekly search has the single half 1. The cell must already be within the grid, since its
// rectangle gives the middle.
std::uint8_t TFicheAffRechercheSalleLibre::MoitieDuPoint(int x, TListCoord cellule) const {
  if (recherche_.Hebdomadaire) return 1;
  const QRect r = GrilleSalles->RectCellule(cellule);
  return x >= r.left() + r.width() / 2 ? 2 : 1;
}

void TFicheAffRechercheSalleLibre::SourisGrille(int x, TListCoord cellule, bool deplacement) {
  if (!GrilleSalles->isEnabled()) return;
  const int jours = GrilleSalles->ColCount(), parJour = ParJour();
  // A click outside the cells is ignored, while a drag that leaves them is clamped just below:
  // column -1 becomes column 0.
  if (!deplacement && (cellule.X < 0 || cellule.Y < 0)) return;
  // The inner floor keeps the bounds in order when the grid has no column, as std::clamp requires.
  cellule.X = std::clamp(cellule.X, 0, std::max(jours - 1, 0));
  cellule.Y = std::clamp(cellule.Y, 0, parJour - 1);
  ChoisirPlace(cellule.X, cellule.Y, MoitieDuPoint(x, cellule));
}

// Sets the chosen place, then refills the room list and redraws the grid, which both read it. With
// 10 places a day and a duration of 3, place 7 is accepted (7 + 3 = 10) and place 8 is not (11).
void TFicheAffRechercheSalleLibre::ChoisirPlace(int jour, int placeDuJour, std::uint8_t moitie) {
  moitie_ = recherche_.Hebdomadaire ? 1 : moitie;
  // A course that would run past the end of the day takes no place.
  place_ = placeDuJour + recherche_.Duree > ParJour() ? WL::AucunePlace
                                                     : placeDuJour + jour * ParJour();
  RemplirListe();
  GrilleSalles->Rafraichir();
}

// Must follow any change of place_ or moitie_. The old selection refers to the rooms of another
// place, so it is dropped and the command waits for SelectionListe.
void TFicheAffRechercheSalleLibre::RemplirListe() {
  RechercheListeSalles->ViderSelection();
  RechercheListeSalles->InitialiserLignes(static_cast<int>(SallesDeLaPlace().size()));
  RechercheListeSalles->Invalider();
  PlacerCreerLeCours->setEnabled(false);
}

// Runs after each change of selection. The list's rows count from 1 and the rooms from 0, hence
// the - 1 here and the + 1 when rows are selected again.
void TFicheAffRechercheSalleLibre::SelectionListe() {
  std::vector<int> lignes;
  for (int i = 1; i <= RechercheListeSalles->NombreLignesSelectionnees(); ++i)
    lignes.push_back(RechercheListeSalles->LigneSelectionnee(i) - 1);
  const std::vector<int> gardees = WL::LimiterSelection(SallesDeLaPlace(), lignes, ligneCliquee_);
  // The list is touched only if LimiterSelection changed the rows; a selection it accepts as it is
  // stays untouched.
  if (gardees != lignes) {
    RechercheListeSalles->ViderSelection();
    for (int l : gardees) RechercheListeSalles->SelectionnerLigne(l + 1);
    RechercheListeSalles->Invalider();
  }
  // A new course needs a subject, so without any subject the command opens only for an existing
  // course.
  PlacerCreerLeCours->setEnabled(!WinFichier::EnConsultation() && !gardees.empty() &&
                                 (ModeCours() || !matieres_.empty()));
}

// Gathers the place, rooms and subject, asks the question if one is needed, then changes the base
// and shows the result. Each return before PlacerOuCreerCours leaves everything as it was.
void TFicheAffRechercheSalleLibre::PlacerCreerLeCoursClick() {
  const auto& salles = SallesDeLaPlace();
  WL::TPlacement choix;
  choix.Place = place_;
  choix.Moitie = moitie_;
  for (int i = 1; i <= RechercheListeSalles->NombreLignesSelectionnees(); ++i) {
    const int l = RechercheListeSalles->LigneSelectionnee(i) - 1;
    if (l >= 0 && static_cast<std::size_t>(l) < salles.size())
      choix.Salles.push_back(salles[static_cast<std::size_t>(l)]);
  }
  // From here at least one room is chosen, which choix.Salles.back() needs further down.
  if (choix.Salles.empty()) return;
  if (!ModeCours()) {
    const int m = MatiereDuCours->ItemIndex();
    if (m < 0 || static_cast<std::size_t>(m) >= matieres_.size()) return;
    choix.Matiere = matieres_[static_cast<std::size_t>(m)];
  }
  // Read before the placement, so that what is shown afterwards follows the mode in which the
  // command was given.
  const bool modeCours = ModeCours();
  // A course that can be split is placed over the displayed weeks only.
  if (const char* question =
          WL::CleQuestionAvantPlacement(recherche_, WinDomaine::SemainesSelectionnees)) {
    // The user's setting is passed on to AfficherMessage, which is called either way; the
    // placement goes on only if the answer is mrYes.
    const bool demander = WinParametreUtilisateur::Parametres().Confirmer;
    if (VclDialogue::AfficherMessage(demander, Traduire(question), "", gmConfirmation,
                                     BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
      return;
  }
  // A result of 0 means there is no course to select; the courses' selection is then left empty.
  const std::uint32_t cours = WL::PlacerOuCreerCours(recherche_, choix);
  UniteTable::SignalerBaseModifiee();
  // The course shown where it now stands: the courses' timetable, or the
  // timetable of the last room chosen.
  TypeInfosListe& infosCours = WinAffichage::InfosListe(7);
  Traces::ViderListe(infosCours.Selection);
  if (cours != 0) Traces::InsererTrie(cours, infosCours.Selection);
  // For a new course the rooms' selection is reduced to the last room chosen. Both selections are
  // set before the display is changed, so that it opens on them.
  if (!modeCours) {
    TypeInfosListe& infosSalles = WinAffichage::InfosListe(6);
    Traces::ViderListe(infosSalles.Selection);
    Traces::InsererTrie(choix.Salles.back(), infosSalles.Selection);
  }
  // Without an application or its work groups there is no timetable to go to, so this sheet
  // refreshes itself, which drops the results the placement has just made out of date.
  if (TApplicationZem* a = TApplicationZem::Instance(); a && a->GroupesDeTravail())
    a->AfficherAffichage("ZEM", modeCours ? "COURS" : "SALLE", 0, "ZEM");
  else
    Actualiser(0);
}

namespace FicAffRechercheSalleLibre {

// The texts are registered first, because the constructor translates its captions. One class
// serves both tabs; the current list, not the tab, decides its mode in Actualiser.
void Initialiser() {
  Traduction::AjouterTextes(Textes);
  for (const char* onglet : {"SALLE", "COURS"})
    WinArborescenceZEM::EnregistrerFiche("ZEM", onglet, "LIBRE", {"TFicheAffRechercheSalleLibre", [] {
                                                                    return new TFicheAffRechercheSalleLibre;
                                                                  }});
}

void Finaliser() {
  // Deleting a null pointer does nothing, so this also holds when no sheet was ever opened.
  delete FicheAffRechercheSalleLibre;
  FicheAffRechercheSalleLibre = nullptr;
}

}  // namespace FicAffRechercheSalleLibre
}  // namespace zem
