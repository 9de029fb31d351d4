/*
 * Runs the window that lists the classes, with their parts when deployed, and a small modal
 * chooser of establishments. DefinirColonnes declares the columns and creates lignes_, the source
 * of rows counted from 1 that drawing, editing, selection and sorting read. Afficher docks the
 * panels in a host widget, Actualiser refills the rows while keeping the selection, and Masquer
 * drops lignes_, which is why many methods test it for null. A change of selection is published as
 * the current resource and passed on to the folding panel of courses and students. The
 * TCustomFicheListeClasses methods work on RecupereListe() instead of a list of their own, and
 * Initialiser connects the windows to the menus and services.
 */
#include "ui/resources/classes/FicListeClasse.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPixmap>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "framework/ArrayOfCardinal.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationClasseMEF.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinRessource.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/WinFichier.h"
#include "store/WinFusion.h"
#include "store/Xi.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/controls/SaisiesChamps.h"
#include "ui/controls/VclForme.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/grids/contraintes/ecrans/FicMaxHr.h"
#include "ui/grids/AffichagesGrilles.h"
#include "ui/lists/DessinsListes.h"
#include "ui/lists/FicLstSelectionEleves.h"
#include "ui/lists/PanneauCoursEtEleves.h"
#include "ui/lists/WinColon.h"
#include "ui/lists/WinTri.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace FicListeClasse {
namespace {

namespace AC = WinAffClasse;
using Traduction::Traduire;

const Traduction::TTexte Textes[] = {
    {"FicListeClasseTitre", "Classes"},
    {"FicListeClasseTitreDeployee", "Classes et parties"},
    {"FicListeClasseTitreLongNonDeployee", "Liste des classes"},
    {"FicListeClasseTitreLongDeployee", "Liste des classes et de leurs parties"},
    {"FicListeClasseNouveauCourt", "Nouvelle"},
    {"FicListeClasseNouveauLong", "Créer une classe"},
    {"FicListeClasseHintPersonnaliserListe", "Personnaliser la liste des classes"},
    {"FicListeClasseHintNom", "Nom de la classe"},
    {"FicListeClasseHintEffectifSaisi", "Effectif saisi de la classe"},
    {"FicListeClasseHintEffectifEleve", "Effectif calculé d'après les élèves"},
    {"FicListeClasseHintEffectif", "Effectif de la classe"},
    {"FicListeClasseHintNiveau", "Niveau de la classe"},
    {"FicListeClasseHintMEF", "Formations (MEF) de la classe"},
    {"FicListeClasseHintMaxHeures", "Maximum d'heures par jour, matin et après-midi"},
    {"FicListeClasseHintOccupation", "Occupation de la classe sur la période affichée"},
    {"FicListeClasseHintDecoupage", "Découpage de l'année de la classe"},
    {"FicListeClasseHintTOP", "Taux d'occupation de la classe"},
    {"FicListeClasseHintProfPrincipal", "Professeurs principaux"},
    {"FicListeClasseHintHS", "Partie de classe"},
    {"FicListeClasseHintHS2", "hors enseignement"},
    {"FicListeClasseHintTrousGlobal", "Nombre de trous"},
    {"FicListeClasseHintTrousCumul", "Durée cumulée des trous"},
    {"FicListeClasseHintTrouDemiHeure", "Trous d'une demi-heure"},
    {"FicListeClasseHintTrou1h", "Trous d'une heure"},
    {"FicListeClasseHintTrouNh", "Trous de plus d'une heure"},
    {"FicListeClasseHintCoursIsoles", "Cours isolés"},
    {"FicListeClasseHintDemiJour", "Demi-journées travaillées"},
    {"FicListeClasseHintInfos", "Renseignements sur la classe"},
    {"FicListeClasseHintEtablissement", "Établissement de la classe"},
    {"FicListeClasseAfficherEleves", "Liste des élèves"},
    {"EcranPriMasquerParties", "Masquer les parties de classe"},
    {"EcranPriAfficherParties", "Afficher les parties de classe"},
    {"EcranPriAffichageStat", "Afficher les caractéristiques"},
    {"EcranPriAffichageCaract", "Afficher les statistiques"},
    {"WinAffClasseValider", "Valider"},
    {"FicListeEtablissementTitre", "Liste des établissements"},
    {"FicListeEtablissementNumeroRNE", "N° RNE"},
    {"FicListeEtablissementNom", "Nom"},
};

// The columns of the window in their order: name, width, hint, index.
struct TColonne {
  // Index of the column in a row's Cellules, and also the number by which the rows are sorted.
  std::uint8_t Indice;
  // Name of the column in the list widget. The hint and sort handlers give it to
  // WinColon::IndiceColonneClasse to get the index back, so a name changed here must stay known
  // there.
  const char* Nom;
  int Largeur;
  // Key of the hint and not its text: it is translated in DefinirColonnes, once Initialiser has
  // registered the texts.
  const char* Bulle;
};
// Gives the order of declaration. Columns that Declaree refuses are skipped, so a position in this
// table is not a position in the list.
const TColonne Colonnes[] = {
    {AC::ColNom, "ColClasseNom", 92, "FicListeClasseHintNom"},
    {AC::ColEffSaisi, "ColClasseEffSaisi", 42, "FicListeClasseHintEffectifSaisi"},
    {AC::ColEffCalcule, "ColClasseEffCalcule", 42, "FicListeClasseHintEffectifEleve"},
    {AC::ColEff, "ColClasseEff", 42, "FicListeClasseHintEffectif"},
    {AC::ColNiv, "ColClasseNiv", 42, "FicListeClasseHintNiveau"},
    {AC::ColMEF, "ColClasseMEF", 42, "FicListeClasseHintMEF"},
    {AC::ColMh, "ColClasseMh", 42, "FicListeClasseHintMaxHeures"},
    {AC::ColOcc, "ColClasseOcc", 42, "FicListeClasseHintOccupation"},
    {AC::ColCalendrier, "ColClasseCalendrier", 42, "FicListeClasseHintDecoupage"},
    {AC::ColTOP, "ColClasseTOP", 42, "FicListeClasseHintTOP"},
    {AC::ColProfPrincipal, "ColClasseProfPrincipal", 42, "FicListeClasseHintProfPrincipal"},
    {AC::ColHS, "ColClasseHS", 42, "FicListeClasseHintHS"},
    {AC::ColTrouGlobal, "ColClasseTrouGlobal", 42, "FicListeClasseHintTrousGlobal"},
    {AC::ColTrouCumul, "ColClasseTrouCumul", 42, "FicListeClasseHintTrousCumul"},
    {AC::ColTrouDemiHeure, "ColClasseTrouDemiHeure", 42, "FicListeClasseHintTrouDemiHeure"},
    {AC::ColTrou1h, "ColClasseTrou1h", 42, "FicListeClasseHintTrou1h"},
    {AC::ColTrouNh, "ColClasseTrouNh", 42, "FicListeClasseHintTrouNh"},
    {AC::ColCoursIsoles, "ColClasseCoursIsoles", 42, "FicListeClasseHintCoursIsoles"},
    {AC::ColDemiJour, "ColClasseDemiJour", 42, "FicListeClasseHintDemiJour"},
    {AC::ColInfos, "ColClasseInfos", 42, "FicListeClasseHintInfos"},
    {AC::ColEtablissement, "ColClasseEtablissement", 42, "FicListeClasseHintEtablissement"},
};

std::uint8_t GenreColonnes() { return WinColon::GenreDuType(WinColon::TTypeListe::Classes); }

// The columns the statistics mode shows, and those it hides.
constexpr const char* ColonnesStatistiques[] = {
    "ColClasseTrouGlobal", "ColClasseTrouCumul", "ColClasseTrouDemiHeure", "ColClasseTrou1h",
    "ColClasseTrouNh", "ColClasseCoursIsoles", "ColClasseDemiJour"};
// The name, occupation, calendar and TOP columns are in neither array, so the change of mode does
// not name them.
constexpr const char* ColonnesCaracteristiques[] = {
    "ColClasseEff", "ColClasseEffSaisi", "ColClasseEffCalcule", "ColClasseNiv", "ColClasseMEF",
    "ColClasseMh", "ColClasseProfPrincipal", "ColClasseHS", "ColClasseInfos",
    "ColClasseEtablissement"};

// The 2 is the same entry that ListeClassesBoutonStatClick switches in the user's settings. The
// columns must already be declared, so DefinirColonnes calls this after its loop.
void AppliquerModeStatistiques() {
  WinColon::AppliquerModeStatistiques(GenreColonnes(), WinColon::ModeStatistiques(2),
                                      ColonnesStatistiques, ColonnesCaracteristiques);
}

bool GereEleves() { return WinPreference::InfosBaseCourante().GererEleves != 0; }

// Whether the window declares a column in this base.
bool Declaree(std::uint8_t indice) {
  // When students are managed, the entered and the calculated headcounts are declared in place of
  // the plain one, so the two sorts never appear together. The answers depend on the open base,
  // hence the test at each declaration.
  switch (indice) {
    case AC::ColEffSaisi:
    case AC::ColEffCalcule:
      return GereEleves();
    case AC::ColEff:
      return !GereEleves();
    case AC::ColEtablissement:
      return WinEtablissement::EstMultiEtablissement();
    default:
      return true;
  }
}

}  // namespace

std::uint8_t ColonneTriClasses() {
  // Both stored values are checked: a variant of 3 or more reads slot 0, and a column outside 1 to
  // NombreColonnes - 1 becomes the name. A stored 0 thus gives ColNom, and the result can index
  // Cellules directly.
  const WinTri::TEtatTri& etat = WinTri::Etat();
  const std::uint8_t tri = etat.Reglages.Classes[etat.VarianteClasses < 3 ? etat.VarianteClasses : 0];
  return tri >= 1 && tri < AC::NombreColonnes ? tri : std::uint8_t{AC::ColNom};
}

// Fills the hooks through which other modules reach these windows: sorting, the beep, the
// establishment dialog, the window registry and the menu operations. The windows themselves are
// created later, by the registered factory.
void Initialiser() {
  Traduction::AjouterTextes(Textes);
  WinTri::Services.TrierListeClasses = WinCustomFicheListe::TriDeLaListe(3);
  AC::Services.Bip = [] { QApplication::beep(); };
  AC::ServicesEdition.ChoisirEtablissement = &FicListeEtablissement::ChoisirEtablissement;
  // The merge options choose their establishment with the same dialog.
  WinFusion::Dialogues.ChoisirEtablissement = &FicListeEtablissement::ChoisirEtablissement;
  WinArborescenceZEM::EnregistrerFenetreListe(
      "ZEM", "CLA", "", {"TFicheListeClasses", [] { return std::make_shared<TFicheListeClasses>(); }});
  // The consultation test is made here because a menu command does not pass through the edit
  // procedures of the list, which make the same test.
  WinCommandesMenus::DefinirOperation("WinAffClasse.SupprimerSelection", [](std::int32_t) {
    if (!WinFichier::EnConsultation()) AC::SupprimerClassesSelectionnees();
  });
  WinCommandesMenus::DefinirOperation("WinAffClasse.ModifierCalendrier",
                                      [](std::int32_t) { AC::ChoisirCalendrierDesClasses(); });
  WinCommandesMenus::DefinirOperation("WinAffClasse.AffecterEtablissement",
                                      [](std::int32_t) { AC::ChangerEtablissementClasses(); });
  WinCommandesMenus::DefinirOperation("WinAffClasse.AffecterMEF", [](std::int32_t) {
    if (!WinFichier::EnConsultation()) AC::AffecterMEFSelection();
  });
  WinCommandesMenus::DefinirOperation("WinAffClasse.AffecterProfPrincipal", [](std::int32_t) {
    // Works on the first selected element only. The selection holds element numbers while the
    // dialog wants a class number, and one above 0xFFFF is not taken for a class: 12 opens the
    // dialog, 65536 does nothing.
    const TListeNumeros& l = WinAffichage::InfosListe(3).Selection;
    if (l.Nombre == 0 || l.Valeur(1) > 0xFFFF) return;
    if (AC::ChoisirProfesseursPrincipaux(l.Valeur(1))) WinAffichage::ActualiserAffichage(true, 0, 0, 0);
  });
}

}  // namespace FicListeClasse

namespace FLC = FicListeClasse;
namespace AC = WinAffClasse;

// ---- The establishment chooser

TFicheListeEtablissement::TFicheListeEtablissement(QWidget* parent) : TXeSkinFormArrondie(parent) {
  setObjectName(QStringLiteral("FicheListeEtablissement"));
  SetXeSkinData(Habillage(1));
  SetCaption(Traduction::Traduire("FicListeEtablissementTitre"));
  SetClientSize(489, 183);
  QWidget* c = Client();
  ZEMListe = new TXeSkinListe(c);
  ZEMListe->setObjectName(QStringLiteral("ZEMListe"));
  ZEMListe->setGeometry(8, 8, 473, 137);
  TZemOptions o;
  // Goes with SurRequeteModification below, which uses the request to modify a row as a way to
  // validate it.
  o.Inclure(AvecModification);
  ZEMListe->SetZemOptions(o);
  ZEMListe->SetFixedRows(1);
  ZEMListe->SetFixedCols(0);
  BtnAnnuler = new TXebsSkinButton(c);
  BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
  BtnAnnuler->SetCaption(Traduction::Traduire("WinAffClasseAnnuler"));
  BtnAnnuler->setGeometry(333, 152, 75, 25);
  BtnValider = new TXebsSkinButton(c);
  BtnValider->setObjectName(QStringLiteral("BtnValider"));
  BtnValider->SetCaption(Traduction::Traduire("WinAffClasseValider"));
  BtnValider->setGeometry(408, 152, 75, 25);
  // Row r is the establishment at rank r of the index of names.
  const auto titre = [](const char* cle) {
    // Only the pointer is copied into the drawer; it stays valid because the keys passed are
    // string literals.
    return [cle](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
      TCanevas& cv = l.Canvas();
      // The canvas belongs to the list and is used by the other drawers too, so the bold is taken
      // off again after the title.
      cv.Police.setBold(true);
      cv.EcrireTexteCellule(r, 2, 2, Traduction::Traduire(cle), DT_CENTER);
      cv.Police.setBold(false);
    };
  };
  // One drawer serves both columns: rne chooses the number, otherwise the kind's label and the
  // name are joined by a blank.
  const auto cellule = [](bool rne) {
    return [rne](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
      // The row number is looked up in index 3 at each drawing. No handle, a row below 1 or an
      // establishment that is not found leaves the cell empty.
      void* h = WinEtablissement::Unite().Handle();
      const std::uint32_t e = h && ligne >= 1 ? Xi::NumeroAuRang(h, static_cast<std::uint32_t>(ligne), 3) : 0;
      const TEtablissement* t = e ? WinEtablissement::Unite().Vue().Si(e) : nullptr;
      std::string texte;
      if (t)
        texte = rne ? t->NumeroRNE.str()
                    : WinEtablissement::LibelleGenreDeLEtablissement(e) + " " + t->Nom.str();
      l.Canvas().EcrireTexteCellule(r, 2, 2, texte, DT_LEFT);
    };
  };
  ZEMListe->AjouterColonne("NumeroRNE", 100, titre("FicListeEtablissementNumeroRNE"), nullptr,
                           cellule(true), nullptr, "");
  ZEMListe->AjouterColonne("Nom", 365, titre("FicListeEtablissementNom"), nullptr, cellule(false),
                           nullptr, "");
  // Without a handle the list gets no rows, and the drawer above makes the same test.
  void* h = WinEtablissement::Unite().Handle();
  ZEMListe->InitialiserLignes(h ? static_cast<int>(WinEtablissement::Unite().Nombre()) : 0, 0, 0);
  // The display size's font and row height.
  QFont police = ZEMListe->font();
  police.setBold(true);
  // Qt does not accept a point size of 0 or less, so 1 is the floor.
  police.setPointSize(std::max(WinAffichage::TailleCourante.TaillePolice, 1));
  ZEMListe->setFont(police);
  // The widget and its canvas each have a font; the cells are written with the canvas one, so both
  // are set.
  ZEMListe->GetCanvas().Police = police;
  ZEMListe->SetDefaultRowHeight(WinAffichage::TailleCourante.HauteurLigne);
  // FormShow disables the button when nothing is chosen yet, and the first selection makes it
  // available.
  ZEMListe->SurSelection = [this](TZemCustomList&) { BtnValider->setEnabled(true); };
  ZEMListe->SurRequeteModification = [this](TZemCustomList&, TListCoord) {
    BtnValiderClick();
    return false;
  };
  QObject::connect(BtnAnnuler, &QAbstractButton::clicked, this, [this] { SetModalResult(mrCancel); });
  QObject::connect(BtnValider, &QAbstractButton::clicked, this, [this] { BtnValiderClick(); });
}

// Has to run after Choisi is set and before ShowModal, as ChoisirEtablissement does. It looks
// Choisi up in index 3, the one the cells are drawn from, so the rank found is also the row to
// select.
void TFicheListeEtablissement::FormShow() {
  BtnValider->setEnabled(Choisi != 0);
  if (Choisi == 0) return;
  const std::uint32_t rang = Xi::RangDe(WinEtablissement::Unite().Handle(), Choisi, 3);
  // Rank 0 is no row, and the row count includes the fixed title row: with 5 establishments it is
  // 6, and ranks 1 to 5 are accepted.
  if (rang >= 1 && static_cast<int>(rang) <= ZEMListe->GetRowCount() - 1) {
    ZEMListe->ViderSelection();
    ZEMListe->SelectionnerLigne(static_cast<int>(rang));
  }
}

// The previous choice is passed along with the selected row, and the number returned replaces it
// before the dialog closes.
void TFicheListeEtablissement::BtnValiderClick() {
  Choisi = AC::EtablissementValide(ZEMListe->LigneSelectionnee(1), Choisi);
  SetModalResult(mrOk);
}

namespace FicListeEtablissement {

// The reference is both the starting choice and the result. Anything but a validation returns
// false and leaves it unchanged; an empty title keeps the caption set by the constructor.
bool ChoisirEtablissement(std::uint32_t& etablissement, const std::string& titre) {
  TFicheListeEtablissement f(FenetreDeRattachement());
  if (!titre.empty()) f.SetCaption(titre);
  f.Choisi = etablissement;
  f.FormShow();
  if (f.ShowModal() != mrOk) return false;
  etablissement = f.Choisi;
  return true;
}

}  // namespace FicListeEtablissement

// ---- The list window

TFicheListeClasses::TFicheListeClasses(QWidget* parent) : TCustomFicheListeClasses(parent) {
  // Neither the columns nor lignes_ are made here: DefinirColonnes does both, since the set of
  // columns depends on the open base. The handlers below must therefore cope with a null lignes_.
  setObjectName(QStringLiteral("FicheListeClasses"));
  // Holds all that is displayed. Afficher moves this panel into the host's widget and Masquer
  // takes it back.
  PanelFenetreClasses = new QWidget(this);
  PanelFenetreClasses->setObjectName(QStringLiteral("PanelFenetreClasses"));
  PanelTitreClasses = new TXeSkinPanelTitre(PanelFenetreClasses);
  PanelTitreClasses->setObjectName(QStringLiteral("PanelTitreClasses"));
  PanelTitreClasses->SetTypeTitre(TT_Principal);
  PanelTitreClasses->SetBoutonFermer(false);
  PanelListeClasse = new QWidget(PanelFenetreClasses);
  PanelListeClasse->setObjectName(QStringLiteral("PanelListeClasse"));
  ListeClasses = new TXeSkinListe(PanelListeClasse);
  ListeClasses->setObjectName(QStringLiteral("ListeClasses"));
  ListeClasses->SetXeSkinData(Habillage(1));
  PanelCoursNonPlace = new TPanneauCoursEtEleves(PanelFenetreClasses, 3, "FicListeClasseAfficherEleves");
  // The folding panel shares the height with the list, so a change in it goes through the same
  // layout as a resize.
  PanelCoursNonPlace->SurDisposition = [this] { PanelFenetreClassesPreResize(); };
  TabEleve = PanelCoursNonPlace->TabEleve;

  TitreCourt = Traduction::Traduire("FicListeClasseTitre");
  TitreLong = Traduction::Traduire("FicListeClasseTitreLongNonDeployee");
  PreparerListeRessources(*ListeClasses, Traduction::Traduire("FicListeClasseNouveauCourt"),
                          Traduction::Traduire("FicListeClasseNouveauLong"),
                          Traduction::Traduire("FicListeClasseHintPersonnaliserListe"));
  ListeClasses->SetAvecBoutonDeploiement(true);
  ListeClasses->SetEstDeployee(AC::ListeDeployee);
  ListeClasses->OnBoutonDeploiementClick = [this](TXeSkinListe&) { ListeClassesBoutonDeploiementClick(); };
  BoutonStatistiques = ListeClasses->AjouterBoutonAscenseur(true, 0);
  BoutonStatistiques->setObjectName(QStringLiteral("BoutonStatistiques"));
  BoutonStatistiques->SetCaption("%");
  connect(BoutonStatistiques, &QAbstractButton::clicked, this, [this] { ListeClassesBoutonStatClick(); });

  ListeClasses->SurSelection = [this](TZemCustomList&) { ListeClassesSurSelection(); };
  BrancherSuppressionClasses(*ListeClasses);
  BrancherDeplacementClasses(*ListeClasses);
  // TerminerNouvelles goes before the refill, which then shows the rows in their final state.
  ListeClasses->SurTerminerEdition = [this](TZemCustomList&) {
    if (!lignes_) return;
    lignes_->TerminerNouvelles();
    RemplirControle();
  };
  ListeClasses->SurTrierColonnes = [this](TXeSkinListe&, int) { ListeClassesSurTrierColonnes(); };
  ListeClasses->SurAccederHint = [this](TXeSkinListe& l, int colonne, int ligne) -> std::string {
    const AC::TLigneClasse* r = ligne > 0 ? LigneDe(ligne) : nullptr;
    const std::uint8_t indice = WinColon::IndiceColonneClasse(l.NomColonne(colonne));
    if (!r || indice == 0 || indice >= AC::NombreColonnes) return {};
    // A part's name begins with blanks that serve as its indentation; they are removed for the
    // hint, and a text made only of blanks becomes empty.
    std::string t = r->Cellules[indice].Texte;
    if (indice == AC::ColNom) t.erase(0, t.find_first_not_of(' ') == std::string::npos ? t.size() : t.find_first_not_of(' '));
    return t;
  };
  // A hint shows only what its cell cuts: a part's name is drawn after its
  // indentation, which the measure counts.
  ListeClasses->SurAutoriserHint = [this](TXeSkinListe& l, int ligne, const std::string& colonne) {
    const AC::TLigneClasse* r = ligne > 0 ? LigneDe(ligne) : nullptr;
    if (!r) return false;
    std::string texte = l.TexteBulle();
    if (colonne == "ColClasseNom" && r->GenreLigne == AC::LignePartie) texte += "      ";
    const QFontMetrics m(l.font());
    // The six blanks stand for the indentation that the hint text has lost. With 4 pixels of
    // margin, a name column of 92 allows the hint for a text wider than 88.
    return m.horizontalAdvance(VersQString(texte)) > l.LargeurColonneParNom(colonne) - 4;
  };
  PanelFenetreClasses->hide();
}

TFicheListeClasses::~TFicheListeClasses() = default;

void TCustomFicheListeClasses::BrancherSuppressionClasses(TXeSkinListe& liste) {
  liste.SurSuppression = [this, &liste](TZemCustomList&) {
    // Rows dropped on a zoom grid are shown there, not deleted.
    if (!SuppressionDemandee(liste)) return;
    // The list is managed by hand: InitialiserListe and LibererListe frame its use, so a return
    // added between them would have to free it too.
    TListeNumeros selection{};
    Traces::InitialiserListe(selection);
    // The numbers are gathered before anything is deleted, because they are read from rows that
    // the deletion can change.
    RecupereSelection(selection);
    AC::SupprimerElementsClasses(selection);
    Traces::LibererListe(selection);
  };
}

void TCustomFicheListeClasses::BrancherDeplacementClasses(TXeSkinListe& liste) {
  // A class row dragged (Ctrl+Alt) while the parts display allows it: the
  // selected class stays the one whose parts are shown, the row dragged is
  // the class to make a part of it.
  liste.SurRequeteDeplacement = [this](TZemCustomList& l, TListCoord cellule) {
    // Cleared first, so that a refused drag does not leave the class of an earlier one for the
    // drop handler.
    classeDeplacee_ = 0;
    const AC::TLigneClasse* r = LigneDe(cellule.Y - l.FixedRows() + 1);
    // A drag needs exactly one selected row and must start on a class row; parts, level rows and
    // consultation mode refuse it.
    if (l.NombreLignesSelectionnees() != 1 || WinFichier::EnConsultation() || !r ||
        r->GenreLigne != AC::LigneClasse)
      return false;
    classeDeplacee_ = r->Classe;
    return true;
  };
  liste.SurDeplacement = [this](TZemCustomList& l, Qt::MouseButton, TShiftState, int x, int y) {
    // The field is read and emptied in one step, so a class is dropped once and a drop with no
    // accepted drag before it finds 0.
    const std::uint32_t classe = std::exchange(classeDeplacee_, 0);
    // The point is converted to screen coordinates because the service that receives it knows
    // nothing of this list's own.
    const QPoint ecran = l.viewport()->mapToGlobal(QPoint(x, y));
    if (classe != 0 && WinCustomFicheListe::Services.DeposerClasseDansParties)
      WinCustomFicheListe::Services.DeposerClasseDansParties(classe, ecran.x(), ecran.y());
  };
}

// Common access to the rows for drawing, hints, dragging and editing. The result is null without
// lignes_, as after Masquer, or below rank 1, and callers test it before use.
const AC::TLigneClasse* TCustomFicheListeClasses::LigneDe(int ligne) const {
  return lignes_ && ligne >= 1 ? lignes_->Ligne(static_cast<std::uint32_t>(ligne)) : nullptr;
}

// Draws a cell in layers: background, font, text, then the picture or mark on top. The marks come
// last so that the text's background does not cover them.
void TCustomFicheListeClasses::DessinerCellule(TZemCustomList& l, int ligne, std::uint8_t indice,
                                           const QRect& r) {
  // Ranks begin after the fixed rows: with two of them, ligne 2 is rank 1 and ligne 5 is rank 4.
  const int rang = ligne - l.FixedRows() + 1;
  const AC::TLigneClasse* row = LigneDe(rang);
  if (!row) return;
  TCanevas& canevas = l.Canvas();
  // A level row writes in the name column only, but takes its text from the level cell; its other
  // cells stay blank.
  if (row->GenreLigne == AC::LigneNiveau) {
    canevas.Police.setBold(true);
    if (indice == AC::ColNom)
      canevas.EcrireTexteCellule(r, 3, 2, row->Cellules[AC::ColNiv].Texte, DT_LEFT);
    return;
  }
  const AC::TValeurColonne& cell = row->Cellules[indice];
  const bool selectionnee = l.EstSelectionnee(rang);
  // The secondary colour marks what cannot be edited: a read-only cell, a row that cannot be
  // selected, or a source that is read-only as a whole. Selected rows and consultation mode go
  // without it.
  if (!selectionnee && !WinFichier::EnConsultation() &&
      (cell.LectureSeule || !row->Selectionnable ||
       (lignes_ && (lignes_->Options() & AC::OptionLectureSeule) != 0)))
    canevas.CouleurPinceau = TXeSkinListe::CouleurSecondaire(&l);
  if (indice == AC::ColNom) {
    // A class with parts in bold, a part in italics.
    canevas.Police.setBold(
        row->GenreLigne == AC::LigneClasse && lignes_ &&
        (lignes_->Options() & AC::OptionGras) != 0 &&
        (AC::ListeDeployee || WinPartieDeClasse::NombreDePartiesDeLaClasse(row->Classe) != 0));
    canevas.Police.setItalic(row->GenreLigne == AC::LignePartie);
  }
  // A rate above 100 in red (the sort value is the negated rate;
  // a rate that cannot be measured is not one).
  if (indice == AC::ColTOP && row->GenreLigne == AC::LigneClasse && cell.Valeur < -100 &&
      cell.Valeur != -AC::MaxInt)
    canevas.CouleurPolice = clRed;
  const int alignement = cell.Alignement == 2   ? DT_RIGHT
                         : cell.Alignement == 1 ? DT_CENTER
                                                : DT_LEFT;
  canevas.EcrireTexteCellule(r, 3, 2, cell.Texte, alignement);
  // A part out of teaching shows the picture of it in its cell, centred.
  if (indice == AC::ColHS && row->GenreLigne == AC::LignePartie &&
      WinPartieDeClasse::Unite().Valeur(row->Partie, &TPartieDeClasse::HorsEnseignement)) {
    // Loaded when the first part with this flag is drawn, then reused for later cells.
    static const QPixmap image = QPixmap::fromImage(Patienc2::ChargerGraphiqueRessource(
        Patienc2::TClasseGraphique::Png, "PartieHorsEnseignement"));
    // Centres the picture, but never starts before the cell's edge: a picture 16 wide in a cell of
    // 42 begins 13 pixels in, and in a cell of 10 it begins at the left edge.
    const int x = r.left() + std::max(0, (r.width() - image.width()) / 2);
    const int y = r.top() + std::max(0, (r.height() - image.height()) / 2);
    canevas.DessinerImage({x, y}, image);
  }
  // A part is marked by its partition in the blanks before its name.
  if (indice == AC::ColNom && row->GenreLigne == AC::LignePartie) {
    // The mark is a filled rectangle 5 wide and 7 high, and PinceauVide must be false for the fill
    // to appear. It is drawn over the text, where the leading blanks leave room.
    canevas.CouleurPinceau = AC::CouleurMarquePartie(row->Partie);
    canevas.PinceauVide = false;
    canevas.RemplirRect(QRect(r.left() + 10, r.top() + 5, 5, 7));
  }
}

// DefinirColonnes has to come before AppliquerSelection: it creates lignes_, and without that no
// element can be matched to a row.
void TFicheListeClasses::Afficher(QWidget* parent, std::uint16_t options) {
  // Kept because MettreAJourBoutonComposantes builds the title again later with the same options.
  options_ = options;
  // The last resource list shown: what the timetable print and the course
  // creation take the current tab's resources from.
  WinAffichage::TypeListeAffichee = 2;
  WinAffichage::GenreRessourceCourante = 2;
  const std::uint8_t groupe = WinAffichage::GroupeDeTravailCourant;
  ListeClasses->SetEditable(groupe == 2 || groupe == 3 || groupe == 5 || groupe == 6);
  DefinirColonnes();
  // Qt hides a widget when its parent changes, so the show() below is needed even if the panel was
  // visible before.
  PanelFenetreClasses->setParent(parent);
  PanelTitreClasses->SetCaption(RecupereTitre(options));
  PanelFenetreClasses->show();
  PanelCoursNonPlace->Montrer(PanneauCoursNonPlaces::Demande(RecupereAffichage(), options));
  AppliquerSelection(WinAffichage::InfosListe(3).Selection);
  MettreAJourBoutonComposantes();
  SuivreCoursNonPlaces();
}

void TFicheListeClasses::DefinirColonnes() {
  // Afficher comes through here each time, and the set of columns can differ from one base to
  // another, so the list is emptied first.
  ListeClasses->SupprimerColonnes();
  for (const FLC::TColonne& c : FLC::Colonnes) {
    if (!FLC::Declaree(c.Indice)) continue;
    // The index and the name are copied because the handlers live on after this turn of the loop.
    const std::uint8_t indice = c.Indice;
    const std::string nom = c.Nom;
    std::string bulle = Traduction::Traduire(c.Bulle);
    if (indice == AC::ColHS) bulle.append(" ").append(Traduction::Traduire("FicListeClasseHintHS2"));
    // The handlers are, in order, the title drawer, the drawer of the creation row (name column
    // only), the cell drawer and the edit procedure, which is null for a column that cannot be
    // edited.
    ListeClasses->AjouterColonne(
        c.Nom, c.Largeur,
        [nom](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          WinCustomFicheListe::DessinerTitreColonne(l, ligne, FLC::GenreColonnes(), nom, r);
        },
        indice == AC::ColNom ? TProcDessinColonne(&WinAffRessource::DessinerCreationNom) : nullptr,
        [this, indice](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          DessinerCellule(l, ligne, indice, r);
        },
        Edition(indice), bulle);
  }
  FLC::AppliquerModeStatistiques();
  ListeClasses->SetOrdreSaisie(1, 1);
  ListeClasses->SetOrdreSaisie(5, 2);
  ListeClasses->SetNombreTris(1);
  BrancherListe(*ListeClasses, FLC::GenreColonnes());
  // Created before RestaurerColonnes, which reads the sort column from it and would otherwise fall
  // back on the name.
  lignes_ = std::make_unique<AC::TSourceClasses>(FLC::ColonneTriClasses(), AC::OptionsListeClasses);
  RestaurerColonnes();
}

// Returns null for the calculated columns, which so have no edit procedure. The others share one
// closure that branches on the column: it sets continuer when the entry may go on to the next
// cell, and touche to tell how the entry ended.
TProcEditionColonne TFicheListeClasses::Edition(std::uint8_t indice) {
  switch (indice) {
    case AC::ColEffCalcule:
    case AC::ColOcc:
    case AC::ColTOP:
    case AC::ColTrouGlobal:
    case AC::ColTrouCumul:
    case AC::ColTrouDemiHeure:
    case AC::ColTrou1h:
    case AC::ColTrouNh:
    case AC::ColCoursIsoles:
    case AC::ColDemiJour:
      return nullptr;
    default:
      break;
  }
  return [this, indice](TZemCustomList& l, int col, int ligne, bool& continuer,
                        TypeToucheDeValidation& touche) {
    // Set at once, so that an early return leaves the entry on this cell unless the code says
    // otherwise.
    continuer = false;
    if (WinFichier::EnConsultation()) return;
    // The last fixed row is the one for creating a class: with two fixed rows it is ligne 1, just
    // above rank 1.
    const bool creation = ligne == l.FixedRows() - 1;
    const int rang = ligne - l.FixedRows() + 1;
    const AC::TLigneClasse* r = creation ? nullptr : LigneDe(rang);
    // After this test and the next, r is null only while a class is being created in the name
    // column. The other cases rely on this when they read r without testing it.
    if (creation && indice != AC::ColNom) return;
    // A row that cannot be edited does not stop the entry, which passes over it.
    if (!creation && (!r || !r->Selectionnable || r->GenreLigne == AC::LigneNiveau)) {
      continuer = true;
      return;
    }
    // Names and headcounts are changed through element, which may be a part or a class. The
    // columns that concern the class alone use classe, after a test that turns parts away.
    const std::uint32_t element = r ? r->Element() : 0;
    const std::uint32_t classe = r ? r->Classe : 0;
    const bool partie = r && r->GenreLigne == AC::LignePartie;
    switch (indice) {
      case AC::ColNom: {
        std::string texte;
        if (!creation)
          texte = partie ? WinPartieDeClasse::Unite().Vue().Si(r->Partie)->Nom.str()
                         : WinClasse::Unite().Vue().Si(classe)->Nom.str();
        if (!Saisies::SaisirTexteCelluleListe(l, Saisies::stChaine, col, ligne, 16, true, true,
                                              nullptr, touche, texte))
          return;
        // A result of 0 means that no class was created, and the entry then stays where it is.
        continuer = creation ? AC::CreerClasseDeLaListe(lignes_.get(), texte) != 0
                             : AC::ModifierNomElement(element, texte);
        return;
      }
      case AC::ColEff:
      case AC::ColEffSaisi: {
        // A missing value opens an empty field. Only filling such a blank lets the entry go on;
        // correcting an existing headcount stays on the cell. The Infos column follows the same
        // rule.
        const bool vide = r->Cellules[indice].Manquant;
        std::string texte = vide ? std::string() : r->Cellules[indice].Texte;
        if (!Saisies::SaisirTexteCelluleListe(l, Saisies::stEntier, col, ligne, 3, true, false,
                                              nullptr, touche, texte))
          return;
        continuer = AC::ModifierEffectifElement(element, texte) && vide;
        return;
      }
      case AC::ColNiv:
        if (partie) return;
        continuer = AC::ChoisirNiveauClasse(classe);
        return;
      case AC::ColMEF: {
        // The formations of the selected classes; the entry goes on to the
        // next cell only when the class had none.
        if (partie) return;
        // Looked up before the assignment, which may change the links. The callback returns false
        // at the first formation, since one is enough to know.
        bool lie = false;
        WinRelationClasseMEF::ParcourirMEFDeLaClasse(classe, [&] {
          lie = true;
          return false;
        });
        if (AC::AffecterMEFSelection()) {
          continuer = !lie;
          touche = tvRetour;
        } else {
          touche = tvAucune;
        }
        return;
      }
      case AC::ColMh:
        if (partie) return;
        // The dialog takes pairs of kind and number, and 2 is the kind of a class, as in
        // RecupereRessource.
        FicMaxHr::AfficherMaxHeures({{std::uint8_t{2}, classe}});
        WinAffichage::ActualiserAffichage(true, 0, 0, 0);
        return;
      case AC::ColCalendrier:
        if (partie) return;
        AC::BasculerCalendrierClasse(classe);
        return;
      case AC::ColProfPrincipal:
        if (partie) return;
        if (AC::ChoisirProfesseursPrincipaux(classe)) touche = tvAucune;
        WinAffichage::ActualiserAffichage(true, 0, 0, 0);
        return;
      // The only column that acts on parts alone, because HorsEnseignement is a field of the part
      // and not of the class.
      case AC::ColHS:
        if (partie) AC::BasculerHorsEnseignementPartie(r->Partie);
        return;
      case AC::ColInfos: {
        if (partie) return;
        std::string texte = WinClasse::Unite().Vue().Si(classe)->Infos.str();
        const bool vide = texte.empty();
        if (!Saisies::SaisirTexteCelluleListe(l, Saisies::stChaine, col, ligne, 40, true, false,
                                              nullptr, touche, texte))
          return;
        continuer = AC::ModifierInfosClasse(classe, texte) && vide;
        return;
      }
      case AC::ColEtablissement:
        if (!partie) AC::ModifierEtablissementClasse(classe);
        return;
      default:
        return;
    }
  };
}

// The catalogue turns the sort index into a column name. Without lignes_ the name column is
// assumed, and an index past the end gives an empty name instead of reading outside the catalogue.
void TFicheListeClasses::RestaurerColonnes() {
  const std::span<const char* const> catalogue = WinColon::Catalogue(WinColon::TTypeListe::Classes);
  const std::uint8_t tri = lignes_ ? lignes_->ColonneTri() : std::uint8_t{AC::ColNom};
  RestaurerColonnesDuGenre(*ListeClasses, FLC::GenreColonnes(), catalogue[0],
                           tri < catalogue.size() ? catalogue[tri] : "");
  MettreAJourBoutonStatistiques();
}

void TFicheListeClasses::Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) {
  AppliquerTaillesColonnes(*ListeClasses, FLC::GenreColonnes(), nullptr, taille, rect);
  PanelFenetreClasses->setGeometry(rect.Left, rect.Top, rect.Largeur(), rect.Hauteur());
  PanelFenetreClassesPreResize();
}

// Runs on a resize, a refresh, a change of selection and a change in the folding panel. The title
// and list are placed first, since the folding panel is then fitted under the list.
void TFicheListeClasses::PanelFenetreClassesPreResize() {
  // The list starts 6 pixels below the title.
  DisposerPanneaux(*PanelFenetreClasses, *PanelTitreClasses, *PanelListeClasse, *ListeClasses, 6);
  // Beside the class absences grid the students alone are offered.
  PanelCoursNonPlace->DisposerSous(*PanelListeClasse, *ListeClasses,
                                   PanelCoursNonPlace->Demande() &&
                                       !WinGrill::Affichages.GrilleAbsencesClasse,
                                   ListeClasses->NombreLignesSelectionnees() > 0);
}

void TFicheListeClasses::AffichageCoursNonPlaceOuEleveChange() {
  PanelCoursNonPlace->AffichageCoursNonPlaceOuEleveChange();
}

// The source is refreshed before the list is told its row count, which comes from that source.
void TFicheListeClasses::RemplirControle() {
  if (!lignes_) return;
  lignes_->Actualiser();
  ListeClasses->InitialiserLignes(static_cast<int>(lignes_->Nombre()), 2);
}

void TFicheListeClasses::Actualiser(std::uint8_t) {
  // The head counts worked out from the students, which the rows read.
  WinEffectif::CalculerEffectifs();
  // Masquer drops lignes_, so a refresh after it has to declare the columns again to get a new
  // source.
  if (!lignes_) DefinirColonnes();
  // Rebuilding can move an element to another rank, so the refill runs inside GarderSelection and
  // not on its own.
  GarderSelection(3, [this] {
    lignes_->DefinirColonneTri(FLC::ColonneTriClasses());
    // The headcounts, the statistics and the links may have moved without a
    // change of the base's counter: every row again.
    lignes_->Invalider();
    RemplirControle();
  });
  PanelFenetreClassesPreResize();
  PublierSelectionClasses(false);
}

// Acts only while the class list, number 3, is still the current one; otherwise nothing is
// released.
void TFicheListeClasses::Masquer() {
  if (WinAffichage::GenreListeCourante() != 3) return;
  // From here on LigneDe returns null, so a handler called on the list finds no row and draws or
  // edits nothing.
  lignes_.reset();
  PanelFenetreClasses->hide();
  PanelCoursNonPlace->Cacher();
  // Taken back from the host, which as its Qt parent would delete the panel along with itself.
  PanelFenetreClasses->setParent(this);
}

// Everything here derives from AC::ListeDeployee. The button's hint names what a click will do,
// while the titles describe the present state.
void TFicheListeClasses::MettreAJourBoutonComposantes() {
  ListeClasses->SetEstDeployee(AC::ListeDeployee);
  ListeClasses->SetBulleBoutonDeploiement(Traduction::Traduire(
      AC::ListeDeployee ? "EcranPriMasquerParties" : "EcranPriAfficherParties"));
  TitreCourt = Traduction::Traduire(AC::ListeDeployee ? "FicListeClasseTitreDeployee" : "FicListeClasseTitre");
  TitreLong = Traduction::Traduire(AC::ListeDeployee ? "FicListeClasseTitreLongDeployee"
                                                     : "FicListeClasseTitreLongNonDeployee");
  PanelTitreClasses->SetCaption(RecupereTitre(options_));
}

void TFicheListeClasses::MettreAJourBoutonStatistiques() {
  const bool stat = WinColon::ModeStatistiques(2);
  BoutonStatistiques->SetEnfonce(stat);
  // The hint offers the other mode: while statistics are shown, the key ending in Stat supplies
  // the text that proposes the characteristics.
  BoutonStatistiques->setToolTip(VersQString(Traduction::Traduire(stat ? "EcranPriAffichageStat" : "EcranPriAffichageCaract")));
}

void TFicheListeClasses::ListeClassesBoutonDeploiementClick() {
  // Switched first, because the titles, the hint and the refreshed rows depend on it.
  AC::ListeDeployee = !AC::ListeDeployee;
  MettreAJourBoutonComposantes();
  if (lignes_) lignes_->DefinirOptions(AC::OptionsListeClasses);
  WinAffichage::ActualiserAffichage(true, 1, 0, 0);
  // The courses display beside the list shows its class-and-parts toggle
  // only while the list is deployed: it is refreshed with it.
  if (const TCompositionAffichage* a = WinAffichage::CompositionCourante();
      a && a->Fiche && std::string_view(a->Fiche->ClasseFiche()) == "TFicheAffCoursRessource")
    a->Fiche->Actualiser(1);
}

void TFicheListeClasses::ListeClassesBoutonStatClick() {
  // Taken by reference, so the change is made in the user's settings themselves. Zero becomes 1
  // and any other value 0; a list of settings with fewer than three entries is left as it is.
  auto& s = WinParametreUtilisateur::Parametres().StatistiquesListes;
  if (s.size() > 2) s[2] = s[2] != 0 ? 0 : 1;
  // The new mode is applied to the columns before they are restored, and the general refresh comes
  // last.
  FLC::AppliquerModeStatistiques();
  RestaurerColonnes();
  WinAffichage::ActualiserAffichage(true, 0, 0, 0);
}

// Gives element numbers and not rows, so the result still holds after the rows are sorted again.
// Without lignes_ it is empty.
void TCustomFicheListeClasses::RecupereSelection(TListeNumeros& liste) {
  Traces::ViderListe(liste);
  if (!lignes_) return;
  const int n = RecupereListe()->NombreLignesSelectionnees();
  const bool multiple = RecupereListe()->GetZemOptions().Contient(AvecMultiSelec);
  // With multiple selection all n rows are read, otherwise at most the first: 3 selected rows give
  // three turns or one, and an empty selection none.
  for (int i = 1; i <= (multiple ? n : std::min(n, 1)); ++i) {
    const AC::TLigneClasse* r = LigneDe(RecupereListe()->LigneSelectionnee(i));
    if (!r) continue;
    if (r->GenreLigne != AC::LigneNiveau) {
      Traces::InsererTrie(r->Element(), liste);
      continue;
    }
    // A level row stands for its classes and their parts.
    for (std::uint32_t k = 1; k <= lignes_->Nombre(); ++k) {
      // Only rows present in the source count: a level with two classes, one of them showing two
      // parts, gives four numbers.
      const AC::TLigneClasse* l = lignes_->Ligne(k);
      if (l->GenreLigne != AC::LigneNiveau && l->Niveau == r->Niveau) Traces::InsererTrie(l->Element(), liste);
    }
  }
}

// The reverse of RecupereSelection. Elements that have no row now, or whose row cannot be
// selected, are passed over, so fewer rows than numbers may end up selected.
void TCustomFicheListeClasses::AppliquerSelection(const TListeNumeros& liste) {
  RecupereListe()->ViderSelection();
  if (lignes_)
    for (std::uint32_t i = 1; i <= liste.Nombre; ++i) {
      const AC::TLigneClasse* l = lignes_->LigneDeElement(liste.Valeur(i));
      if (l && l->Selectionnable)
        RecupereListe()->SelectionnerLigne(static_cast<int>(lignes_->RangDeElement(liste.Valeur(i))));
    }
  RecupereListe()->Invalider();
}

bool TCustomFicheListeClasses::RecupereRessource(std::uint32_t element, std::uint32_t& numero,
                                           std::uint32_t& genre, std::uint32_t& numeroElement,
                                           std::uint32_t& genreElement) {
  // Unknown elements and level rows stand for no single resource: all four outputs are set to 0
  // and the result is false.
  const AC::TLigneClasse* r = lignes_ ? lignes_->LigneDeElement(element) : nullptr;
  if (!r || r->GenreLigne == AC::LigneNiveau) {
    numero = genre = numeroElement = genreElement = 0;
    return false;
  }
  // For part 7 of class 3 this gives 3 and 2, then 7 and 3; for class 3 itself it gives 3 and 2
  // twice. The first pair is the class and the second the element itself.
  numero = r->Classe;
  genre = 2;
  numeroElement = r->Partie != 0 ? r->Partie : r->Classe;
  genreElement = r->Partie != 0 ? 3 : 2;
  // Beyond filling the outputs, the call also moves the part or class unit to this record.
  if (r->Partie != 0)
    WinPartieDeClasse::Unite().AllerA(r->Partie);
  else
    WinClasse::Unite().AllerA(r->Classe);
  return true;
}

// The floor of 0 matters for a base without any class, where taking one away would give -1. The
// displayed count is in classes but the selected one in rows, so a selected part counts there too.
void TCustomFicheListeClasses::RecupereCompteurs(std::int32_t& total, std::int32_t& affiches,
                                           std::int32_t& selectionnes) {
  // The default class is no class of the school.
  total = std::max<std::int32_t>(static_cast<std::int32_t>(WinClasse::Unite().Nombre()) - 1, 0);
  affiches = lignes_ ? static_cast<std::int32_t>(lignes_->NombreClasses()) : 0;
  selectionnes = RecupereListe()->NombreLignesSelectionnees();
}

// Keeps the order of the display and takes class rows only, so a class is not repeated for its
// parts.
std::int32_t TCustomFicheListeClasses::RemplirAvecTout(TArrayOfCardinal& tableau) {
  tableau.Vider();
  if (lignes_)
    for (std::uint32_t r = 1; r <= lignes_->Nombre(); ++r)
      if (lignes_->Ligne(r)->GenreLigne == AC::LigneClasse) tableau.Ajouter(lignes_->Ligne(r)->Classe);
  return tableau.NombreElements();
}

// Uses a temporary source sorted by name, so the result depends neither on the display's sort nor
// on lignes_ being there. The source has to be refreshed before its rows are read.
std::int32_t TCustomFicheListeClasses::RemplirAvecToutParNom(TArrayOfCardinal& tableau) {
  tableau.Vider();
  AC::TSourceClasses parNom(AC::ColNom, AC::OptionSansDefaut);
  parNom.Actualiser();
  for (std::uint32_t r = 1; r <= parNom.Nombre(); ++r)
    if (parNom.Ligne(r)->GenreLigne == AC::LigneClasse) tableau.Ajouter(parNom.Ligne(r)->Classe);
  return tableau.NombreElements();
}

void TFicheListeClasses::ListeClassesSurSelection() {
  // While a cell is being edited the selection is published without asking for a refresh, which
  // could rebuild the rows under the open editor.
  PublierSelectionClasses(!ListeClasses->ListeInterne()->EditionEnCours());
}

void TCustomFicheListeClasses::TrierSelonColonne(std::uint8_t colonne) {
  // Column 0 and those from NombreColonnes up match no cell of a row, so they are ignored and the
  // present sort stays.
  if (!lignes_ || colonne < 1 || colonne >= AC::NombreColonnes) return;
  lignes_->DefinirColonneTri(colonne);
  lignes_->Actualiser();
  RecupereListe()->InitialiserLignes(static_cast<int>(lignes_->Nombre()), 2);
}

void TFicheListeClasses::ListeClassesSurTrierColonnes() {
  const std::uint8_t indice = WinColon::IndiceColonneClasse(ListeClasses->GetColonneTri(1));
  if (indice < 1 || indice >= AC::NombreColonnes) return;
  // A column chosen on the list is the first variant's.
  WinTri::Etat().VarianteClasses = 0;
  // The choice is stored as well as applied: Actualiser takes its column from ColonneTriClasses,
  // and without this the next refresh would go back to the old sort.
  WinTri::Etat().Reglages.Classes[0] = indice;
  GarderSelection(3, [this, indice] {
    lignes_->DefinirColonneTri(indice);
    RemplirControle();
  });
}

// Publishes the element's own number and kind as the current resource; the class it belongs to is
// worked out by the same call but not used.
void TCustomFicheListeClasses::PublierClasses(bool actualiser) {
  PublierSelection(3, actualiser, [](std::uint32_t element) {
    std::uint32_t classe = 0, genreClasse = 0, numero = 0, genre = 0;
    AC::RessourceDElementClasse(element, classe, genreClasse, numero, genre);
    WinAffichage::GenreRessourceCourante = genre;
    WinAffichage::NumeroRessourceCourante = numero;
  });
}

void TFicheListeClasses::PublierSelectionClasses(bool actualiser) {
  PublierClasses(actualiser);
  // The folding tab follows: the courses of the first row, the students of
  // every selected row (brought up to date when the tab is laid out again).
  SuivreCoursNonPlaces();
}

// The docked window lists the courses of the first selected class or part.
void TFicheListeClasses::SuivreCoursNonPlaces() {
  // With nothing selected the panel still gets a defined request, number 0 with the kind of a
  // class.
  const TListeNumeros& s = WinAffichage::InfosListe(3).Selection;
  std::uint32_t classe = 0, genreClasse = 0, numero = 0, genre = OctetDe(TGenreRessource::Classe);
  if (s.Nombre != 0) AC::RessourceDElementClasse(s.Valeur(1), classe, genreClasse, numero, genre);
  PanelCoursNonPlace->Suivre(static_cast<std::uint8_t>(genre), numero,
                             ListeClasses->NombreLignesSelectionnees() > 1);
  // The layout depends on whether a row is selected, so it is done again after each change of
  // selection.
  PanelFenetreClassesPreResize();
}

}  // namespace zem
