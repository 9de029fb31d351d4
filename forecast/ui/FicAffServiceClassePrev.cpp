/*
 * Lists the services of one planned class and lets the user edit, sort, detail and delete them in
 * place. Entrer declares the columns and their callbacks, then Actualiser takes the class from the
 * selection of the classes list, loads its rows into infos_ and lays out the panels. The callbacks
 * find their row by its rank in infos_, and an accepted edit goes through Editer to the service
 * table, flags the database as modified and reloads the rows. Rows move on a reload or a sort, so
 * the selection is saved as service numbers before and restored after. The current display and the
 * sort column are shared through the namespace, outside the object.
 */
#include "forecast/ui/FicAffServiceClassePrev.h"

#include <QApplication>
#include <QLabel>
#include <QResizeEvent>

#include <algorithm>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "model/forecast/WinClassePrev.h"
#include "model/forecast/WinRelationServicesClassePrev.h"
#include "model/forecast/WinServiceClassePrev.h"
#include "forecast/ui/FicDetailMEF.h"
#include "forecast/ui/WinAffClassePrev.h"
#include "forecast/ui/WinAffServiceClassePrev.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/controls/SaisiesChamps.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XeSkinPanel.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace DServiceClassePrev {

using Traduction::Traduire;
namespace SCP = WinServiceClassePrev;
using T = TInfosAffichageServiceClassePrev;

// Texts are found by key, so a key must be spelled here exactly as where it is used, irregular
// spellings included: "FicAffServiceClassePrevHinColDureeDedoubleet" stands in this form in the
// column table too.
const Traduction::TTexte TextesServiceClassePrev[] = {
    {"FicAffServiceClassePrevTitre", "Services"},
    {"FicAffServiceClassePrevDetaillerService", "Détailler le service"},
    {"FicAffServiceClassePrevCreerSousService", "Créer un sous-service"},
    {"FicAffServiceClassePrevSelectionnerClasse",
     "Sélectionnez une classe prévisionnelle pour voir ses services."},
    {"FicAffServiceClassePrevHintColActive", "Service actif ou désactivé"},
    {"FicAffServiceClassePrevHintColMatiere", "Matière du service"},
    {"FicAffServiceClassePrevHintColModaliteDElection", "Modalité d'élection"},
    {"FicAffServiceClassePrevHintColDiscipline", "Discipline du service"},
    {"FicAffServiceClassePrevHintColEffectif", "Effectif du service"},
    {"FicAffServiceClassePrevHintColDureeClasse", "Durée en classe entière"},
    {"FicAffServiceClassePrevHintColDureeReduite", "Durée en groupe réduit"},
    {"FicAffServiceClassePrevHinColDureeDedoubleet", "Durée en classe dédoublée"},
    {"FicAffServiceClassePrevHintColPonderation", "Pondération du service"},
    {"FicAffServiceClassePrevHintColEffectifReduit", "Effectif d'un groupe réduit"},
    {"FicAffServiceClassePrevHintColDureeEleve", "Durée pour un élève"},
    {"WinAffServiceClassePrevSelectionDuree", "Durée"},
};

// One entry per column of the list, in display order. DeclarerColonnes builds the drawing, the
// editing and the hint of a column from it.
struct TColonne {
  // Turned into a column number by TriDeColonne. The same names are written out in the default
  // sort, the hints and Disposer, so a rename must reach them all.
  const char* Nom;
  // Width in pixels before Disposer shares out the spare width.
  int Largeur;
  const char* Bulle;
  // Text key of the heading. Null draws an empty heading, as for the switch column.
  const char* Titre;
};
// The widths 90 of ColMatiere and 80 of ColDiscipline are repeated in Disposer as the base to
// which spare width is added; change both places together.
const TColonne Colonnes[] = {
    {"ColActive", 20, "FicAffServiceClassePrevHintColActive", nullptr},
    {"ColMatiere", 90, "FicAffServiceClassePrevHintColMatiere",
     "WinAffServiceClassePrevTitreColMatiere"},
    {"ColModaliteDElection", 35, "FicAffServiceClassePrevHintColModaliteDElection",
     "WinAffServiceClassePrevTitreColModaliteDElection"},
    {"ColDiscipline", 80, "FicAffServiceClassePrevHintColDiscipline",
     "WinAffServiceClassePrevTitreColDiscipline"},
    {"ColEffectif", 40, "FicAffServiceClassePrevHintColEffectif",
     "WinAffServiceClassePrevTitreColEffectif"},
    {"ColDureeClasse", 50, "FicAffServiceClassePrevHintColDureeClasse",
     "WinAffServiceClassePrevTitreColDureeClasse"},
    {"ColDureeReduite", 50, "FicAffServiceClassePrevHintColDureeReduite",
     "WinAffServiceClassePrevTitreColDureeReduite"},
    {"ColDureeDedoublee", 50, "FicAffServiceClassePrevHinColDureeDedoubleet",
     "WinAffServiceClassePrevTitreColDureeDedoublee"},
    {"ColPonderation", 45, "FicAffServiceClassePrevHintColPonderation",
     "WinAffServiceClassePrevTitreColPonderation"},
    {"ColEffectifReduit", 40, "FicAffServiceClassePrevHintColEffectifReduit",
     "WinAffServiceClassePrevTitreColEffectifReduit"},
    {"ColDureeEleve", 45, "FicAffServiceClassePrevHintColDureeEleve",
     "WinAffServiceClassePrevTitreColDureeEleve"},
};

// Held in a function static, so the sort chosen by the user survives the closing of the display
// and is taken up by the next one. Finaliser puts it back to its first value.
std::string& ColonneTri() {
  static std::string colonne = "ColActive";
  return colonne;
}

// The display whose rows LigneDe reads. It is set at the end of the constructor and cleared by the
// destructor, so it is null while no display exists.
TFicheAffServiceClassePrev* fiche = nullptr;

// Turns a list row into a row of infos_, whose ranks start at 1. With one fixed row the two
// numbers are equal: row 3 gives 3 - 1 + 1 = 3, and the heading, row 0, gives rank 0. Negative
// results are brought up to 0 before the cast to an unsigned type, where they would become huge.
// The callers test the result for null.
const TLigneServiceClassePrev* LigneDe(const TZemCustomList& l, int ligne) {
  return fiche ? fiche->Infos().Ligne(static_cast<std::size_t>(std::max(ligne - l.FixedRows() + 1, 0)))
               : nullptr;
}

// Texts go left, the modality is centred and the rest, mostly figures, goes right. The switch
// column never gets here, since Dessiner returns before writing text for it.
std::uint32_t FormatColonne(const std::uint8_t colonne) {
  switch (colonne) {
    case T::TriMatiere:
    case T::TriDiscipline: return DT_LEFT;
    case T::TriModaliteDElection: return DT_CENTER;
    default: return DT_RIGHT;
  }
}

// Paints one cell of any column; the column number is bound in by DeclarerColonnes. A row without
// a service is left unpainted.
void Dessiner(std::uint8_t colonne, TZemCustomList& l, TListZemDrawState etat, const QRect& r,
              int ligne) {
  const TLigneServiceClassePrev* x = LigneDe(l, ligne);
  TCanevas& cv = l.Canvas();
  if (!x) return;
  // A selected cell keeps the brush colour already on the canvas, so that the selection stays
  // visible; the row's own colour is set on the others only.
  if (!etat.Contient(gdSelected)) {
    switch (T::Couleur(*x, colonne)) {
      case T::TCouleur::Titre: cv.CouleurPinceau = TXeSkinListe::JeuxCouleursDeListe(&l).Couleurs[2]; break;
      case T::TCouleur::Normale: cv.CouleurPinceau = clWhite; break;
      case T::TCouleur::Secondaire: cv.CouleurPinceau = TXeSkinListe::CouleurSecondaire(&l); break;
    }
  }
  // The switch column holds a picture instead of text. The cell is filled first, so a son, which
  // gets no picture, still has its background painted.
  if (colonne == T::TriActive) {
    cv.RemplirRect(r);
    if (!x->EstPere()) return;
    const QPixmap image = QPixmap::fromImage(Patienc2::ChargerGraphiqueRessource(
        Patienc2::TClasseGraphique::Png, T::Active(*x) ? "LigneActive" : "LigneDesactive"));
    if (!image.isNull()) cv.DessinerImage(QPoint(r.left() + 2, r.top() + 2), image);
    return;
  }
  // The canvas belongs to the whole list, so the font colour is put back after the text; otherwise
  // the red of an excessive head count would carry over to the cells painted next.
  const TColor avant = cv.CouleurPolice;
  if (colonne == T::TriEffectif && T::EffectifExcessif(*x)) cv.CouleurPolice = clRed;
  cv.EcrireTexteCellule(r, 2, 2, T::Texte(*x, colonne), FormatColonne(colonne));
  cv.CouleurPolice = avant;
}

void Actualiser() {
  if (fiche) fiche->Actualiser(1);
}

}  // namespace DServiceClassePrev

namespace DSC = DServiceClassePrev;

// Builds the widgets but neither columns nor rows: those wait for Entrer. infos_ is created in the
// initialiser list because the list control is given its raw pointer here; the form keeps the
// ownership.
TFicheAffServiceClassePrev::TFicheAffServiceClassePrev(QWidget* parent)
    : TFormAffichageZEM(parent), infos_(std::make_unique<TInfosAffichageServiceClassePrev>()) {
  setObjectName(QStringLiteral("FicheAffServiceClassePrev"));
  setWindowTitle(VersQString(Traduction::Traduire("FicAffServiceClassePrevTitre")));
  PanelFenetreServiceClassePrev = new TXeSkinPanel(this);
  PanelFenetreServiceClassePrev->setObjectName(QStringLiteral("PanelFenetreServiceClassePrev"));
  DefinirPanneauPrincipal(PanelFenetreServiceClassePrev);
  // With no class chosen the panels are hidden and only the label shows, so there is nothing to
  // lay out.
  PanelFenetreServiceClassePrev->OnPreResize = [this](TZemCustomPanel&) {
    if (ClassePrev) Disposer();
  };
  PanelListeService = new QWidget(PanelFenetreServiceClassePrev);
  PanelListeService->setObjectName(QStringLiteral("PanelListeService"));
  PanelTitreService = new TXeSkinPanelTitre(PanelListeService);
  PanelTitreService->setObjectName(QStringLiteral("PanelTitreService"));
  PanelTitreService->SetCaption(Traduction::Traduire("FicAffServiceClassePrevTitre"));
  ListeServiceClassePrev = new TXeSkinListe(PanelListeService);
  ListeServiceClassePrev->setObjectName(QStringLiteral("ListeServiceClassePrev"));
  ListeServiceClassePrev->SetXeSkinData(Habillage(1));
  ListeServiceClassePrev->SetObjetAssocie(infos_.get());
  PanelBouton = new QWidget(PanelFenetreServiceClassePrev);
  PanelBouton->setObjectName(QStringLiteral("PanelBouton"));
  BoutonDetailler = new TXebsSkinButton(PanelBouton);
  BoutonDetailler->setObjectName(QStringLiteral("BoutonDetailler"));
  BoutonDetailler->SetCaption(Traduction::Traduire("FicAffServiceClassePrevDetaillerService"));
  QObject::connect(BoutonDetailler, &QPushButton::clicked, this, [this] { BoutonDetaillerClick(); });
  LabelSelectionnerClasse = new QLabel(PanelFenetreServiceClassePrev);
  LabelSelectionnerClasse->setObjectName(QStringLiteral("LabelSelectionnerClasse"));
  LabelSelectionnerClasse->setText(
      VersQString(Traduction::Traduire("FicAffServiceClassePrevSelectionnerClasse")));
  LabelSelectionnerClasse->hide();
  DSC::fiche = this;
}

// The pointer is cleared only if it still designates this object: when a second display has been
// built before the first is destroyed, the second remains registered.
TFicheAffServiceClassePrev::~TFicheAffServiceClassePrev() {
  if (DSC::fiche == this) DSC::fiche = nullptr;
}

// Existing columns are removed first, so entering the display again does not add them twice. The
// consultation mode read here decides which columns get an editor; the request callbacks and
// Editer read it again, since it may differ by the time they run.
void TFicheAffServiceClassePrev::DeclarerColonnes() {
  TXeSkinListe& l = *ListeServiceClassePrev;
  l.SupprimerColonnes();
  const bool consultation = WinFichier::EnConsultation();
  for (const DSC::TColonne& c : DSC::Colonnes) {
    const std::string nom = c.Nom;
    const std::uint8_t colonne = DSC::T::TriDeColonne(nom);
    // The reduced head count and the duration per pupil can be sorted and read but have no editor,
    // and Editer has no case for them.
    const bool editable = !consultation && colonne != DSC::T::TriEffectifReduit && colonne != DSC::T::TriDureeEleve;
    l.AjouterColonne(
        nom, c.Largeur,
        [titre = c.Titre](TZemCustomList& li, int, int, TListZemDrawState, const QRect& r) {
          TCanevas& cv = li.Canvas();
          const QFont avant = cv.Police;
          cv.Police.setBold(true);
          cv.EcrireTexteCellule(r, 3, 2, titre ? Traduction::Traduire(titre) : std::string(),
                                DT_CENTER);
          cv.Police = avant;
        },
        {},
        [colonne](TZemCustomList& li, int, int ligne, TListZemDrawState etat, const QRect& r) {
          DSC::Dessiner(colonne, li, etat, r, ligne);
        },
        editable ? TProcEditionColonne([this, colonne](TZemCustomList& li, int col, int ligne,
                                                       bool& chainer, TypeToucheDeValidation&) {
          chainer = false;
          Editer(colonne, li, col, ligne);
        })
                 : TProcEditionColonne(),
        Traduction::Traduire(c.Bulle));
  }
  TZemOptions o = l.GetZemOptions();
  o.Inclure(AvecMultiSelec);
  // Deletion and modification are switched together: both removed in consultation, both added
  // otherwise.
  for (TZemOption x : {AvecSuppression, AvecModification})
    consultation ? o.Exclure(x) : o.Inclure(x);
  l.SetZemOptions(o);
  TListOptions options = l.GetOptions();
  for (TListOption x : {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect})
    options.Inclure(x);
  l.SetOptions(options);
  l.SetScrollBars(TScrollStyle::ssVertical);
  // The hint callback, MettreAJourBouton and RestaurerSelection use the list row directly as a
  // rank in infos_. That holds only with exactly one fixed row.
  l.SetFixedRows(1);
  l.ShowHint = true;
  l.SetDefaultRowHeight(WinAffichage::TailleCourante.HauteurLigne);
  l.SetNombreTris(1);
  l.SetColonneTri(1, DSC::ColonneTri());
  // While a cell is being edited the selection is not read again, so the button and
  // infos_->Selection keep their state until the edit ends.
  l.SurSelection = [this](TZemCustomList& li) {
    if (!li.EditionEnCours()) MettreAJourBouton();
  };
  l.SurRequeteModification = [](TZemCustomList&, TListCoord) { return !WinFichier::EnConsultation(); };
  // An inactive row can still be selected when its switch may be changed, which leaves a way to
  // make it active again. An inactive row whose switch is locked is refused.
  l.SurRequeteSelection = [this](TZemCustomList& li, TListCoord c) {
    const TLigneServiceClassePrev* x = DSC::LigneDe(li, c.Y);
    return !x || DSC::T::Active(*x) || DSC::T::Modifiable(*x, DSC::T::TriActive);
  };
  // Reads the current selection first, then refuses the whole deletion if it is empty or holds a
  // single father. With three sons and one father selected, nothing is deleted.
  l.SurRequeteSuppression = [this](TZemCustomList&, TListCoord) {
    if (WinFichier::EnConsultation()) return false;
    MettreAJourBouton();
    if (infos_->Selection.empty()) return false;
    for (const std::uint32_t s : infos_->Selection)
      if (const std::size_t r = infos_->RangDuService(s); r && infos_->Ligne(r)->EstPere()) return false;
    return true;
  };
  l.SurSuppression = [this](TZemCustomList&) {
    if (infos_->SupprimerServicesSelectionnes()) Actualiser(1);
  };
  l.SurAccederInfoFantome = [](TZemCustomList& li, int, int r) {
    const TLigneServiceClassePrev* x = DSC::LigneDe(li, r);
    return x ? DSC::T::Texte(*x, DSC::T::TriMatiere) : std::string();
  };
  // The discipline column gives its text. The subject column gives the MEFs, preceded by the
  // subject when the cell cuts it off: the text width plus 4 pixels of margin is compared with the
  // column. In a column of 90, a text of 88 makes 92 and is repeated in the hint, while one of 86
  // makes 90 and is not.
  l.SurAccederHint = [this](TXeSkinListe& li, int colonne, int ligne) -> std::string {
    const TLigneServiceClassePrev* x = infos_->Ligne(static_cast<std::size_t>(std::max(ligne, 0)));
    if (!x) return {};
    const std::string nom = li.NomColonne(colonne);
    if (nom == "ColDiscipline") return DSC::T::TexteDiscipline(x->Service);
    if (nom != "ColMatiere") return {};
    const std::string mefs = DSC::T::TexteMEFsDuService(x->Service);
    const std::string matiere = DSC::T::Texte(*x, DSC::T::TriMatiere);
    if (li.GetCanvas().LargeurTexte(matiere) + 4 > li.LargeurColonneParNom("ColMatiere"))
      return Format("%s : %s", matiere, mefs);
    return mefs;
  };
  // The selection must be saved before ChangerTri, because the selected row numbers are translated
  // into services through the old order. An empty column name from the list keeps the previous
  // sort.
  l.SurTrierColonnes = [this](TXeSkinListe& li, int) {
    SauverSelection();
    const std::string nom = li.GetColonneTri(1);
    if (!nom.empty()) DSC::ColonneTri() = nom;
    infos_->ChangerTri(DSC::T::TriDeColonne(DSC::ColonneTri()));
    RestaurerSelection();
    li.Invalider();
  };
}

void TFicheAffServiceClassePrev::Entrer() {
  DeclarerColonnes();
  Actualiser(0);
}

// The mode is ignored: each call does a full reload. Only the first class of the selection counts,
// and one that no longer exists is treated as no class. ClassePrev is then 0, which also keeps the
// resize handlers from laying out hidden panels.
void TFicheAffServiceClassePrev::Actualiser(std::int32_t) {
  const std::vector<std::uint32_t>& classes = WinAffClassePrev::Infos().Selection;
  ClassePrev = classes.empty() ? 0 : classes.front();
  if (ClassePrev == 0 || !WinClassePrev::Unite().Existe(ClassePrev)) {
    ClassePrev = 0;
    PanelListeService->hide();
    PanelBouton->hide();
    LabelSelectionnerClasse->setGeometry(10, 10, std::max(PanelFenetreServiceClassePrev->width() - 20, 600), 24);
    LabelSelectionnerClasse->show();
    return;
  }
  LabelSelectionnerClasse->hide();
  PanelTitreService->SetCaption(TitreAvecRessource(WinClassePrev::NomClassePrev(ClassePrev), 1, ""));
  // Has to come before ChargerClasse: the list still holds row numbers of the old rows, and after
  // the load they would designate other services.
  SauverSelection();
  infos_->TypeTri = DSC::T::TriDeColonne(DSC::ColonneTri());
  infos_->ChargerClasse(ClassePrev);
  ListeServiceClassePrev->InitialiserLignes(static_cast<int>(infos_->NombreLignes()), 2, 0);
  // Services that have no rank in the newly loaded class are dropped here, so a change of class
  // starts without the former selection.
  RestaurerSelection();
  MettreAJourBouton();
  PanelListeService->show();
  PanelBouton->show();
  Disposer();
  ListeServiceClassePrev->Invalider();
}

std::int32_t TFicheAffServiceClassePrev::GetTailleNecessaire(const TypeTailleAffichage&) { return 0; }

// Reads the list again through MettreAJourBouton, then takes a separate copy, because
// infos_->Selection is cleared and refilled at every such reading.
void TFicheAffServiceClassePrev::SauverSelection() {
  MettreAJourBouton();
  selectionSauvee_ = infos_->Selection;
}

// Finds each saved service at its new rank and selects that row. A service that is gone or has
// become inactive is skipped. infos_->Selection is not refilled here, so Actualiser calls
// MettreAJourBouton afterwards.
void TFicheAffServiceClassePrev::RestaurerSelection() {
  ListeServiceClassePrev->ViderSelection();
  for (const std::uint32_t s : selectionSauvee_)
    if (const std::size_t r = infos_->RangDuService(s); r && DSC::T::Active(*infos_->Ligne(r)))
      ListeServiceClassePrev->SelectionnerLigne(static_cast<int>(r));
}

// The father must also be active for the button to be enabled. The text depends on the sons alone:
// in consultation, a single father with sons shows "Créer un sous-service" on a disabled button.
// With two rows selected, seule is null, which gives the disabled button and the "Détailler le
// service" text.
void TFicheAffServiceClassePrev::MettreAJourBouton() {
  TXeSkinListe& l = *ListeServiceClassePrev;
  infos_->Selection.clear();
  for (int i = 1; i <= l.NombreLignesSelectionnees(); ++i)
    if (const TLigneServiceClassePrev* x = infos_->Ligne(static_cast<std::size_t>(l.LigneSelectionnee(i))))
      infos_->Selection.push_back(x->Service);
  const TLigneServiceClassePrev* seule =
      infos_->Selection.size() == 1 ? infos_->Ligne(infos_->RangDuService(infos_->Selection.front()))
                                    : nullptr;
  const bool actif = seule && seule->EstPere() && DSC::T::Active(*seule) && !WinFichier::EnConsultation();
  BoutonDetailler->setEnabled(actif);
  BoutonDetailler->SetCaption(Traduction::Traduire(
      seule && seule->AvecFils ? "FicAffServiceClassePrevCreerSousService"
                               : "FicAffServiceClassePrevDetaillerService"));
}

// Reads the selection again rather than relying on the last update, then tests the button, whose
// state carries the conditions on the father. The rows are reloaded only if Detailler reports a
// change.
void TFicheAffServiceClassePrev::BoutonDetaillerClick() {
  MettreAJourBouton();
  if (!BoutonDetailler->isEnabled() || infos_->Selection.size() != 1) return;
  if (infos_->Detailler(infos_->Selection.front())) Actualiser(0);
}

// Every editable column comes through here. Each case asks for a value and sets change only when
// the modification reports success; a cancelled choice leaves it false and nothing is reloaded. x
// points into the rows of infos_, which the final Actualiser reloads, so it must not be used after
// that call.
void TFicheAffServiceClassePrev::Editer(std::uint8_t colonne, TZemCustomList& l, int col, int ligne) {
  if (WinFichier::EnConsultation()) return;
  const TLigneServiceClassePrev* x = DSC::LigneDe(l, ligne);
  if (!x || !DSC::T::Modifiable(*x, colonne)) return;
  const std::uint32_t service = x->Service;
  const TServiceClassePrev* s = WinServiceClassePrev::Unite().Vue().Si(service);
  if (!s) return;
  bool change = false;
  std::uint32_t v = 0;
  // The Modifier... functions take no service number and work on the current service, so each is
  // run through AppliquerA with the number of the edited one.
  const auto appliquer = [service](const std::function<bool()>& action) {
    return WinServiceClassePrev::Unite().AppliquerA(service, action);
  };
  switch (colonne) {
    // No dialog: the edit itself flips the switch. When the service becomes inactive the list
    // selection is emptied before the reload, so no row is carried over.
    case DSC::T::TriActive: {
      const bool desactive = !s->Desactive;
      change = appliquer([desactive] { return WinServiceClassePrev::ModifierDesactiveServiceClassePrevCourant(desactive); });
      if (change && desactive) ListeServiceClassePrev->ViderSelection();
      break;
    }
    case DSC::T::TriMatiere:
      if (FicDetailMEF::ChoisirUneMatiere(&l, v))
        change = appliquer([v] { return WinServiceClassePrev::ModifierMatiereServiceClassePrevCourant(v); });
      break;
    case DSC::T::TriModaliteDElection:
      if (FicDetailMEF::ChoisirUneModaliteDElection(&l, v))
        change = appliquer([v] {
          return WinServiceClassePrev::ModifierModaliteDElectionServiceClassePrevCourant(static_cast<std::uint8_t>(v));
        });
      break;
    case DSC::T::TriDiscipline:
      if (FicDetailMEF::ChoisirUneDiscipline(&l, v))
        change = appliquer([v] { return WinServiceClassePrev::ModifierDisciplineServiceClassePrevCourant(v); });
      break;
    case DSC::T::TriEffectif: {
      TypeToucheDeValidation touche = tvAucune;
      std::string texte = IntToStr(s->Effectif);
      if (Saisies::SaisirTexteCelluleListe(l, Saisies::stEntier, col, ligne, 3, true, false, nullptr,
                                           touche, texte) &&
          !texte.empty()) {
        // Brings the number into 0 to 999: 1200 becomes 999, and a text that is not a number
        // counts as 0. An empty text is stopped by the test above and leaves the head count as it
        // was.
        const std::int32_t e = std::clamp(StrToIntDef(texte, 0), 0, 999);
        change = appliquer([e] { return WinServiceClassePrev::ModifierEffectifServiceClassePrevCourant(e); });
      }
      break;
    }
    // The three durations share one chooser, and the column then selects which of them is written.
    case DSC::T::TriDureeClasse:
    case DSC::T::TriDureeReduite:
    case DSC::T::TriDureeDedoublee:
      if (FicDetailMEF::ChoisirUneDuree(&l, "WinAffServiceClassePrevSelectionDuree", v)) {
        const auto m = static_cast<std::int32_t>(v);
        change = appliquer([colonne, m] {
          return colonne == DSC::T::TriDureeClasse    ? WinServiceClassePrev::ModifierDureeClasseServiceClassePrevCourant(m)
                 : colonne == DSC::T::TriDureeReduite ? WinServiceClassePrev::ModifierDureeReduiteServiceClassePrevCourant(m)
                                                 : WinServiceClassePrev::ModifierDureeDedoubleeServiceClassePrevCourant(m);
        });
      }
      break;
    case DSC::T::TriPonderation:
      if (FicDetailMEF::ChoisirUnePonderation(&l, v))
        change = appliquer([v] { return WinServiceClassePrev::ModifierPonderationServiceClassePrevCourant(v); });
      break;
    default:
      break;
  }
  if (!change) return;
  UniteTable::SignalerBaseModifiee();
  Actualiser(1);
}

// Places the list above a 30 pixel strip for the button. In a panel 400 high the list's panel gets
// 370; with a title of 22 the list starts at 27 and is 343 high. The max calls keep heights from
// going negative in a very small window.
void TFicheAffServiceClassePrev::Disposer() {
  QWidget* p = PanelFenetreServiceClassePrev;
  const int bouton = 30;
  PanelListeService->setGeometry(0, 0, p->width(), std::max(p->height() - bouton, 0));
  const int h = std::max(PanelTitreService->sizeHint().height(), 22);
  PanelTitreService->setGeometry(0, 0, p->width(), h);
  ListeServiceClassePrev->setGeometry(0, h + 5, p->width(), std::max(PanelListeService->height() - h - 5, 0));
  PanelBouton->setGeometry(0, std::max(p->height() - bouton, 0), p->width(), bouton);
  BoutonDetailler->setGeometry(4, 3, 180, 24);
  // The spare width goes to the subject and the discipline.
  TXeSkinListe& l = *ListeServiceClassePrev;
  // The inner width of the list less the width of its columns. Half goes to each of the two
  // columns, and the second takes the remainder so that no pixel is lost: 101 spare gives 90 + 50
  // = 140 and 80 + 51 = 131. With nothing to spare the widths are left alone.
  const int libre = l.ListeInterne()->viewport()->width() - (l.LargeurNecessaire() - l.LargeurHorsColonnes());
  if (libre > 0) {
    l.SetLargeurColonneParNom("ColMatiere", 90 + libre / 2);
    l.SetLargeurColonneParNom("ColDiscipline", 80 + libre - libre / 2);
  }
}

void TFicheAffServiceClassePrev::resizeEvent(QResizeEvent* e) {
  TFormAffichageZEM::resizeEvent(e);
  if (ClassePrev) Disposer();
}

namespace FicAffServiceClassePrev {

// Adds the texts and registers the display in the tree with a function that creates it, so no
// widget is built until the display is asked for.
void Initialiser() {
  Traduction::AjouterTextes(DSC::TextesServiceClassePrev);
  WinArborescenceZEM::EnregistrerFiche(
      "PREV", "CLASSEPREV", "SERV",
      {"TFicheAffServiceClassePrev", [] { return new TFicheAffServiceClassePrev; }});
}

// Must repeat the starting value in ColonneTri, so that the next use begins with the default sort.
void Finaliser() { DSC::ColonneTri() = "ColActive"; }

}  // namespace FicAffServiceClassePrev
}  // namespace zem
