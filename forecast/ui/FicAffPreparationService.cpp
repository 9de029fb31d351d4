/*
 * Lists the services of the classes that ClassesAffichees returns and lets the user edit them cell
 * by cell. The rows, their texts and the changes belong to infos_; the table ColonnesService ties
 * a column name to its kind, which then decides painting, sorting and editing. When infos_ or a
 * dialog reports a change, the general display is refreshed, then Actualiser rereads the rows, and
 * the edited service is found again by its number because its rank may have moved. List rows count
 * the header, so list row 1 is rank 0 of infos_. The sort column is kept outside the form and
 * given back to infos_ at each refresh.
 */
#include "forecast/ui/FicAffPreparationService.h"

#include <QPixmap>

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "forecast/ui/FicDetailMEF.h"
#include "forecast/ui/WinAffPreparationService.h"
#include "framework/Traduction.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinNiveau.h"
#include "store/WinFichier.h"
#include "ui/resources/classes/WinAffClasse.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/controls/vclliste.h"
#include "ui/courses/FicTrans.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XeSkinPanel.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

using Traduction::Traduire;
using K = TColonnePreparation;

const Traduction::TTexte TextesFichePreparationService[] = {
    {"FicAffPreparationServiceHintColActivationService", "Service actif ou désactivé"},
    {"FicAffPreparationServiceHintColMatiereService", "Matière du service"},
    {"FicAffPreparationServiceHintColModaliteService", "Modalité d'élection"},
    {"FicAffPreparationServiceHintColDureeEleve", "Durée pour un élève"},
    {"FicAffPreparationServiceHintColDureeClasseEntiere", "Durée en classe entière"},
    {"FicAffPreparationServiceHintColDureeReduite", "Durée en groupe réduit"},
    {"FicAffPreparationServiceHintColDureeDedoublee", "Durée en classe dédoublée"},
    {"FicAffPreparationServiceHintColPonderation", "Pondération du service"},
    {"FicAffPreparationServiceHintColNombreCours", "Cours du service : cliquez pour les définir"},
    {"FicServiceClassePRVMatiere", "Matière"},
    {"FicServiceClassePRVME", "ME"},
    {"FicServiceClassePRVEI", "Élève"},
    {"FicServiceClassePRVClas", "Classe"},
    {"FicServiceClassePRVRed", "Réd."},
    {"FicServiceClassePRVDdb", "Ddb."},
    {"FicServiceClassePRVHProf", "Pond."},
    {"FicServiceClassePRVNbCours", "Nombre et durée des cours"},
    {"FicServiceClassePRVDedoublerUnService", "Dédoubler un service"},
    {"FicServiceClassePRVCreerSousService", "Créer un sous-service"},
    {"FicServiceClassePRVSupprimerSousService", "Supprimer un sous-service"},
    {"FicServiceClassePRVBtnMasquerHint", "Masquer les services désactivés"},
    {"FicServiceClassePRVBtnMasquerHint2", "Afficher les services désactivés"},
    {"FicServiceClassePRVDuree", "Durée"},
    {"FicAffPreparationServiceDetailDe", "Détail de"},
    {"FicPreparationListeClasseNiveau", "Toutes les classes du niveau"},
    {"FicPreparationListeClassesNiveau", "Classes du niveau"},
    {"FicPreparationListeClassesSansNiveau", "Classes sans niveau"},
    {"FicAffPreparationServiceAucuneClasse", "Sélectionnez des classes dans la liste."},
};

// Largeurs holds one width per display size from 1 to 7, read at taille_ - 1. Titre and Bulle are
// translation keys and not texts; a null Titre leaves the header cell empty.
struct TColonneService {
  const char* Nom;
  K Genre;
  std::array<int, 7> Largeurs;
  const char* Bulle;
  const char* Titre;
};

// The order here is the order on the screen. Nom is what the list returns for the sorted column
// and what colonneTri keeps, so a renamed column must be renamed in the first value of colonneTri
// as well if it is the one used there.
const TColonneService ColonnesService[] = {
    {"ColActivationService", K::Activation, {18, 18, 18, 18, 18, 18, 18},
     "FicAffPreparationServiceHintColActivationService", nullptr},
    {"ColMatiereService", K::Matiere, {80, 90, 110, 120, 170, 190, 200},
     "FicAffPreparationServiceHintColMatiereService", "FicServiceClassePRVMatiere"},
    {"ColModaliteService", K::Modalite, {20, 30, 30, 35, 35, 35, 35},
     "FicAffPreparationServiceHintColModaliteService", "FicServiceClassePRVME"},
    {"ColDureeEleve", K::DureeEleve, {20, 30, 40, 55, 55, 55, 55},
     "FicAffPreparationServiceHintColDureeEleve", "FicServiceClassePRVEI"},
    {"ColDureeClasseEntiere", K::DureeClasse, {20, 30, 40, 55, 55, 55, 55},
     "FicAffPreparationServiceHintColDureeClasseEntiere", "FicServiceClassePRVClas"},
    {"ColDureeReduite", K::DureeReduite, {20, 30, 40, 55, 55, 55, 55},
     "FicAffPreparationServiceHintColDureeReduite", "FicServiceClassePRVRed"},
    {"ColDureeDedoublee", K::DureeDedoublee, {20, 30, 40, 55, 55, 55, 55},
     "FicAffPreparationServiceHintColDureeDedoublee", "FicServiceClassePRVDdb"},
    {"ColPonderation", K::Ponderation, {20, 30, 40, 40, 55, 55, 55},
     "FicAffPreparationServiceHintColPonderation", "FicServiceClassePRVHProf"},
    {"ColNombreCours", K::NombreCours, {20, 30, 30, 30, 35, 40, 55},
     "FicAffPreparationServiceHintColNombreCours", "FicServiceClassePRVNbCours"},
    {"ColDureeCours", K::DureeCours, {60, 70, 80, 90, 100, 100, 100},
     "FicAffPreparationServiceHintColNombreCours", nullptr},
};

// One width per display size, in the order of Largeurs: size 4 gives 580. The values are written
// by hand and not summed from the columns, so a change of column widths calls for a look here.
constexpr std::array<int, 7> LargeurNecessaireService = {380, 465, 460, 580, 647, 710, 900};

// Not an owner: it points to the form in use and is null when there is none. Fiche() and the test
// given to the classes list read it.
TFichePreparationService* fichePreparation = nullptr;
// The column the rows are sorted by, kept while the display is left and
// taken again.
std::string colonneTri = "ColMatiereService";

// The kind of a column by its name; the subject's for an unknown name.
K GenreDeColonne(const std::string& nom) {
  for (const TColonneService& c : ColonnesService)
    if (nom == c.Nom) return c.Genre;
  return K::Matiere;
}

// The activation column has no text and would fall to the empty default; the paint callback draws
// its mark and leaves before coming here.
std::string TexteCellule(const TInfosAffichagePreparationService& p, K genre, std::size_t r) {
  switch (genre) {
    case K::Matiere: return p.TexteMatiere(r);
    case K::Modalite: return p.TexteModalite(r);
    case K::DureeEleve: return p.TexteDureeEleve(r);
    case K::DureeClasse: return p.TexteDureeClasse(r);
    case K::DureeReduite: return p.TexteDureeReduite(r);
    case K::DureeDedoublee: return p.TexteDureeDedoublee(r);
    case K::Ponderation: return p.TextePonderation(r);
    case K::NombreCours: return p.TexteNombreCours(r);
    case K::DureeCours: return p.TexteDureesCours(r);
    default: return {};
  }
}

// One class gives its name, followed by its codes in brackets if it has some. Several classes of
// one level give the label of the level, with their number when they are not the whole of it: 3
// classes out of 5 end in "(3)", 5 out of 5 have no number. No class gives an empty text, which
// Actualiser replaces.
std::string TitrePreparation(const std::vector<std::uint32_t>& classes) {
  if (classes.empty()) return {};
  if (classes.size() == 1) {
    std::string nom = WinClasse::NomClasse(classes.front());
    const std::string mefs = WinAffPreparationService::TexteMEFsClasse(classes.front());
    if (!mefs.empty()) {
      nom += " (";
      nom += mefs;
      nom += ")";
    }
    return nom;
  }
  std::set<std::uint32_t> niveaux;
  for (const std::uint32_t c : classes) niveaux.insert(WinClasse::Unite().Valeur(c, &TClasse::Niveau));
  // The list of classes is not empty here, so the set has a first element.
  const std::uint32_t niveau = *niveaux.begin();
  // Level 0 stands for no level. Classes of different levels get the same title as classes without
  // one.
  if (niveaux.size() != 1 || niveau == 0) return Traduire("FicPreparationListeClassesSansNiveau");
  std::size_t duNiveau = 0;
  WinClasse::Unite().Parcourir(0, [&] {
    // The default class is left out, or a level chosen in full could count one class too many. The
    // whole level is recognised by comparing two numbers, which supposes that the given list has
    // neither the default class nor a duplicate.
    if (!WinClasse::EstClasseParDefaut() && WinClasse::Unite().Tampon()->Niveau == niveau) ++duNiveau;
    return false;
  });
  TNiveau n{};
  WinNiveau::Unite().CopierArticle(niveau, &n);
  std::string t = Traduire(duNiveau == classes.size() ? "FicPreparationListeClasseNiveau"
                                                      : "FicPreparationListeClassesNiveau");
  t += " ";
  t += n.Libelle.vue();
  if (duNiveau != classes.size()) {
    t += " (";
    t += std::to_string(classes.size());
    t += ")";
  }
  return t;
}

}  // namespace

TFichePreparationService::TFichePreparationService(QWidget* parent) : TFormAffichageZEM(parent) {
  setObjectName(QStringLiteral("FichePreparationService"));
  infos_ = std::make_unique<TInfosAffichagePreparationService>();
  // Kept as a function and called at each Actualiser, so the classes are those selected at that
  // moment and not those of the time the form was made.
  ClassesAffichees = [] { return WinAffPreparationService::ClassesSelectionnees(); };
  PanelFondServicesPRV = new TXeSkinPanel(this);
  PanelFondServicesPRV->setObjectName(QStringLiteral("PanelFondServicesPRV"));
  DefinirPanneauPrincipal(PanelFondServicesPRV);
  PanelFondServicesPRV->OnPreResize = [this](TZemCustomPanel&) { Disposer(); };
  PanelTitreServicesPRV = new TXeSkinPanelTitre(PanelFondServicesPRV);
  PanelTitreServicesPRV->setObjectName(QStringLiteral("PanelTitreServicesPRV"));
  PanelTitreServicesPRV->SetCaption(Traduire("FicAffPreparationServiceDetailDe"));
  BtnMasquer = new TXebsSkinButton(PanelTitreServicesPRV);
  BtnMasquer->setObjectName(QStringLiteral("BtnMasquer"));
  BtnMasquer->SetCaption("-");
  BtnMasquer->setToolTip(VersQString(Traduire("FicServiceClassePRVBtnMasquerHint")));
  connect(BtnMasquer, &QAbstractButton::clicked, this, [this] { BtnMasquerClick(); });
  ListeServicesPRV = new TXeSkinListe(PanelFondServicesPRV);
  ListeServicesPRV->setObjectName(QStringLiteral("ListeServicesPRV"));
  ListeServicesPRV->SetXeSkinData(Habillage(1));
  ListeServicesPRV->SurSelection = [this](TZemCustomList& l) {
    // A selection that infos_ does not accept is dropped as a whole, not trimmed. The buttons are
    // then set from what is left.
    if (!infos_->SelectionAdmise(RangsSelectionnes())) l.ViderSelection();
    ActualiserBoutons();
  };
  ListeServicesPRV->SurRequeteModification = [](TZemCustomList&, TListCoord) {
    return !WinFichier::EnConsultation();
  };
  ListeServicesPRV->SurTrierColonnes = [this](TXeSkinListe& l, int) { TrierColonnes(l); };
  PanelBouton = new QWidget(PanelFondServicesPRV);
  PanelBouton->setObjectName(QStringLiteral("PanelBouton"));
  BtnCreer = new TXebsSkinButton(PanelBouton);
  BtnCreer->setObjectName(QStringLiteral("BtnCreer"));
  BtnCreer->SetCaption(Traduire("FicServiceClassePRVCreerSousService"));
  connect(BtnCreer, &QAbstractButton::clicked, this, [this] { BtnCreerClick(); });
  BtnSupprimer = new TXebsSkinButton(PanelBouton);
  BtnSupprimer->setObjectName(QStringLiteral("BtnSupprimer"));
  BtnSupprimer->SetCaption(Traduire("FicServiceClassePRVSupprimerSousService"));
  connect(BtnSupprimer, &QAbstractButton::clicked, this, [this] { BtnSupprimerClick(); });
  // Made with its text, it has no action and no place.
  BtnDedoubler = new TXebsSkinButton(PanelBouton);
  BtnDedoubler->setObjectName(QStringLiteral("BtnDedoubler"));
  BtnDedoubler->SetCaption(Traduire("FicServiceClassePRVDedoublerUnService"));
  BtnDedoubler->hide();
  ConstruireColonnes();
  RemplacerInstance(fichePreparation);
}

TFichePreparationService::~TFichePreparationService() {
  // A newer form may already be recorded there; the test keeps the end of an older one from
  // erasing it.
  if (fichePreparation == this) fichePreparation = nullptr;
}

// Runs once at construction and again when the display size changes, since a column gets its width
// when it is added. The callbacks capture the form and not the object behind infos_, because
// Sortir replaces that object: they must go through the member at each call.
void TFichePreparationService::ConstruireColonnes() {
  TXeSkinListe* l = ListeServicesPRV;
  l->SupprimerColonnes();
  // Keeps the index inside the seven widths: size 1 or less gives 0, size 7 or more gives 6.
  const std::size_t t = static_cast<std::size_t>(std::clamp(taille_, 1, 7) - 1);
  for (const TColonneService& c : ColonnesService) {
    const K genre = c.Genre;
    const char* titre = c.Titre;
    l->AjouterColonne(
        c.Nom, c.Largeurs[t],
        [titre](TZemCustomList& liste, int, int, TListZemDrawState, const QRect& r) {
          if (!titre) return;
          TCanevas& cv = liste.Canvas();
          cv.Police.setBold(true);
          cv.EcrireTexteCellule(r, 1, 2, Traduire(titre), DT_CENTER);
        },
        {},
        [this, genre](TZemCustomList& liste, int, int ligne, TListZemDrawState etat, const QRect& r) {
          const int k = ligne - liste.FixedRows();
          // After Sortir the list can still have the rows of the former data while infos_ is
          // empty; a repaint at that moment must draw nothing.
          if (k < 0 || static_cast<std::size_t>(k) >= infos_->NombreLignes()) return;
          const auto rang = static_cast<std::size_t>(k);
          const TLignePreparation& x = infos_->Ligne(rang);
          TCanevas& cv = liste.Canvas();
          if (x.EnTete) {
            // One band over the row: each cell paints its part, the text centred on the whole.
            // The list's darkest colour, under a white text (a level colour is
            // too pale for it).
            cv.CouleurPinceau = TXeSkinListe::JeuxCouleursDeListe(&liste).Couleurs[5];
            cv.RemplirRect(r);
            // Every cell writes the same text at the same place, centred on
            // the whole row: the cells painted after one cover its text with
            // their band and write their own part of it again.
            cv.Police.setBold(true);
            cv.CouleurPolice = clWhite;
            const QRect rangee = liste.BoxRect(0, ligne, liste.ColCount() - 1, ligne);
            cv.EcrireTexteCellule(QRect(rangee.left(), r.top(), rangee.width(), r.height()), 3, 2,
                                  infos_->TexteEnTete(rang), DT_CENTER);
            return;
          }
          const bool selectionnee = etat.Contient(gdSelected);
          // The background is chosen in order: a selected row keeps its highlight, then a disabled
          // service takes the secondary colour, then a father the level colour. In consultation
          // the disabled rows are not greyed, so a disabled father is coloured like an active one.
          // The test on K::Ponderation rests on the order of the enumerators: from that kind on, a
          // father without sub-services stays plain.
          if (!selectionnee) {
            if (!x.Actif && !WinFichier::EnConsultation()) {
              cv.CouleurPinceau = TXeSkinListe::CouleurSecondaire(&liste);
              cv.RemplirRect(r);
            } else if (x.EstPere && genre != K::Activation &&
                       (genre < K::Ponderation || x.NombreDeFils > 0)) {
              cv.CouleurPinceau = TXeSkinListe::CouleurDeNiveau(&liste, 1, 2);
              cv.RemplirRect(r);
            }
          }
          // Italics tell the sub-services from their father.
          if (!x.EstPere) cv.Police.setItalic(true);
          if (genre == K::Activation) {
            // The mark is drawn for the father alone; the cell of a sub-service stays blank.
            if (x.EstPere) FicAffPreparationService::DessinerMarqueActivation(cv, r, x.Actif, 1);
            return;
          }
          const std::string texte = TexteCellule(*infos_, genre, rang);
          const bool duree = genre == K::DureeClasse || genre == K::DureeReduite || genre == K::DureeDedoublee;
          QRect zone = r;
          if (duree && x.Aligne) {
            // The paper clip of a service taught together with others.
            const QPixmap trombone = QPixmap::fromImage(
                Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, "Trombone"));
            if (!trombone.isNull())
              cv.DessinerImage(QPoint(r.left(), r.top() + (r.height() - trombone.height()) / 2), trombone);
            // Moves the text past the clip, so that a long duration does not run over it.
            zone.setLeft(r.left() + 10);
          }
          const bool tiret = texte == "-";
          // The subject is tested first and stays on the left whatever its text. In the other
          // columns a lone dash is centred, while numbers go to the right so that their digits
          // line up.
          const int align = genre == K::Matiere ? DT_LEFT
                            : (genre == K::Modalite || tiret) ? DT_CENTER
                            : genre == K::DureeCours ? DT_LEFT
                                                     : DT_RIGHT;
          cv.EcrireTexteCellule(zone, 3, 2, texte, align);
        },
        [this, genre](TZemCustomList& liste, int, int ligne, bool& chainer, TypeToucheDeValidation&) {
          chainer = false;
          const int k = ligne - liste.FixedRows();
          // The kind travels as an int, which EditerCellule casts back. A click on the header
          // gives -1 and is dropped before the cast to an unsigned rank.
          if (k >= 0) EditerCellule(static_cast<int>(genre), static_cast<std::size_t>(k));
        },
        c.Bulle ? Traduire(c.Bulle) : std::string());
  }
  TListOptions options = l->GetOptions();
  for (TListOption x : {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine}) options.Inclure(x);
  l->SetOptions(options);
  TZemOptions o = l->GetZemOptions();
  // Set when the columns are built. The file may change state later, so SurRequeteModification and
  // EditerCellule ask again at the time of the click.
  WinFichier::EnConsultation() ? o.Exclure(AvecModification) : o.Inclure(AvecModification);
  l->SetZemOptions(o);
  l->SetDefaultRowHeight(WinAffichage::TailleCourante.HauteurLigne);
  l->SetFixedRows(1);
  l->SetNombreTris(1);
  // The columns have just been removed and added again, so the remembered sort is given back by
  // name, once the column it names exists.
  l->SetColonneTri(1, colonneTri);
}

// The list supplies the name of the column and infos_ does the sorting. The number of rows does
// not change, so a repaint is enough. With no row shown, the choice is not recorded.
void TFichePreparationService::TrierColonnes(TXeSkinListe& l) {
  if (!infos_ || infos_->NombreLignes() == 0) return;
  const std::string nom = l.GetColonneTri(1);
  if (nom.empty()) return;
  colonneTri = nom;
  infos_->ChangerColonneTri(GenreDeColonne(nom));
  l.Invalider();
}

void TFichePreparationService::Entrer() {
  // The menus read which display is current (nothing is extracted from it).
  WinAffichage::EtatAffichages.ServicesPreparation = true;
  Actualiser(1);
}

void TFichePreparationService::Sortir() {
  WinAffichage::EtatAffichages.ServicesPreparation = false;
  // An empty object and not null, because the callbacks and the buttons use infos_ without testing
  // it. The sort is not lost with the old object: Actualiser sets it again from colonneTri.
  infos_ = std::make_unique<TInfosAffichagePreparationService>();
}

// The sort is set before Reconstruire, since infos_ may be a new object that does not know it yet.
// The row count is given to the list after the rebuild, and the buttons come after that, as they
// depend on the selected rows.
void TFichePreparationService::Actualiser(std::int32_t) {
  if (!infos_) infos_ = std::make_unique<TInfosAffichagePreparationService>();
  if (infos_->ColonneTri() != GenreDeColonne(colonneTri)) infos_->ChangerColonneTri(GenreDeColonne(colonneTri));
  const std::vector<std::uint32_t> classes = ClassesAffichees();
  infos_->Reconstruire(classes);
  std::string titre = TitrePreparation(classes);
  if (titre.empty()) titre = Traduire("FicAffPreparationServiceAucuneClasse");
  // The leading spaces keep the title clear of BtnMasquer, which lies over its left end from 3 to
  // 23 pixels.
  PanelTitreServicesPRV->SetCaption("      " + titre);
  ListeServicesPRV->InitialiserLignes(static_cast<int>(infos_->NombreLignes()), 1, 0);
  ListeServicesPRV->Invalider();
  ActualiserBoutons();
  Disposer();
}

// The columns are built again when the size differs from the last one, and the row count is then
// given back to the list. An index of 0 counts as size 1 and returns 380, an index of 9 counts as
// size 7 and returns 900.
std::int32_t TFichePreparationService::GetTailleNecessaire(const TypeTailleAffichage& taille) {
  const int t = std::clamp(taille.IndiceLargeur, 1, 7);
  if (t != taille_) {
    taille_ = t;
    ConstruireColonnes();
    if (infos_) ListeServicesPRV->InitialiserLignes(static_cast<int>(infos_->NombreLignes()), 1, 0);
  }
  QFont police = ListeServicesPRV->font();
  police.setPointSize(std::max(taille.TaillePolice, 1));
  ListeServicesPRV->setFont(police);
  ListeServicesPRV->GetCanvas().Police.setPointSize(std::max(taille.TaillePolice, 1));
  return LargeurNecessaireService[static_cast<std::size_t>(t - 1)];
}

// The list numbers its selected rows from 1. Row 0 is the header and is skipped; list row 4
// becomes rank 3.
std::vector<std::size_t> TFichePreparationService::RangsSelectionnes() const {
  std::vector<std::size_t> rangs;
  for (int i = 1; i <= ListeServicesPRV->NombreLignesSelectionnees(); ++i) {
    const int ligne = ListeServicesPRV->LigneSelectionnee(i);
    if (ligne >= 1) rangs.push_back(static_cast<std::size_t>(ligne - 1));
  }
  return rangs;
}

void TFichePreparationService::ActualiserBoutons() {
  const std::vector<std::size_t> rangs = RangsSelectionnes();
  const bool consultation = WinFichier::EnConsultation();
  const bool un = rangs.size() == 1;
  // The test for a single row comes before front(), which must not be called on an empty vector.
  // Both operations work on one row, so two selected rows disable both buttons.
  BtnCreer->setEnabled(!consultation && un && infos_->PeutCreerSousService(rangs.front()));
  BtnSupprimer->setEnabled(!consultation && un && infos_->PeutSupprimerSousService(rangs.front()));
}

// Looks for the service by number, as a rebuild or a sort can give it another rank. If it is no
// longer shown, the rank is negative and the selection is left alone. Otherwise rank r is list row
// r + 1.
void TFichePreparationService::Reselectionner(std::uint32_t service) {
  const int r = infos_->RangDuService(service);
  if (r < 0) return;
  ListeServicesPRV->ViderSelection();
  ListeServicesPRV->SelectionnerLigne(r + 1);
  ListeServicesPRV->Invalider();
  ActualiserBoutons();
}

// Sends a click to the edit that fits the column. Header rows and the columns without an edit
// leave at once, and a dialog that returns false changes nothing. A successful change goes through
// the common end of the method, which refreshes and selects the service again.
void TFichePreparationService::EditerCellule(int colonne, std::size_t rang) {
  if (WinFichier::EnConsultation() || rang >= infos_->NombreLignes()) return;
  // A copy, so that it keeps its values while infos_ changes its rows.
  const TLignePreparation x = infos_->Ligne(rang);
  if (x.EnTete || x.Services.empty()) return;
  // Taken before the change: it is the number by which the row is found again at the end.
  const std::uint32_t premier = x.Services.front();
  bool change = false;
  switch (static_cast<K>(colonne)) {
    case K::Activation:
      change = infos_->Basculer(rang);
      break;
    case K::DureeClasse:
    case K::DureeReduite:
    case K::DureeDedoublee: {
      // Durations can be changed on an active row that is a sub-service or a father without any; a
      // father that has sub-services is refused here, and so is its weighting below.
      if (!x.Actif || (x.EstPere && x.NombreDeFils > 0)) return;
      std::uint32_t minutes = 0;
      if (!FicDetailMEF::ChoisirUneDuree(ListeServicesPRV, "FicServiceClassePRVDuree", minutes)) return;
      // ModifierDuree numbers the durations 0 for the whole class, 1 for the halved one and 2 for
      // the reduced one. This is not the order of the columns, where the reduced one comes before
      // the halved one.
      const int genre = static_cast<K>(colonne) == K::DureeClasse ? 0
                        : static_cast<K>(colonne) == K::DureeDedoublee ? 1 : 2;
      change = infos_->ModifierDuree(rang, genre, minutes);
      break;
    }
    case K::Ponderation: {
      if (!x.Actif || (x.EstPere && x.NombreDeFils > 0)) return;
      std::uint32_t ponderation = x.Ponderation;
      if (!FicDetailMEF::ChoisirUnePonderation(ListeServicesPRV, ponderation)) return;
      change = infos_->ModifierPonderation(rang, ponderation);
      break;
    }
    case K::NombreCours:
    case K::DureeCours:
      if (!infos_->PeutTransformer(rang)) return;
      change = FicTrans::TransformerService(premier);
      break;
    default:
      return;
  }
  if (!change) return;
  // Rereading the rows must come before Reselectionner, which looks the service up in the new
  // ones.
  WinAffichage::ActualiserAffichage(false, 0, 0, 0);
  Actualiser(1);
  Reselectionner(premier);
}

void TFichePreparationService::BtnCreerClick() {
  const std::vector<std::size_t> rangs = RangsSelectionnes();
  if (rangs.size() != 1 || WinFichier::EnConsultation()) return;
  // Read before the creation, which may shift the ranks; the row selected afterwards is the one
  // the user started from.
  const std::uint32_t premier = infos_->Ligne(rangs.front()).Services.front();
  if (!infos_->CreerSousService(rangs.front())) return;
  WinAffichage::ActualiserAffichage(false, 0, 0, 0);
  Actualiser(1);
  Reselectionner(premier);
}

void TFichePreparationService::BtnSupprimerClick() {
  const std::vector<std::size_t> rangs = RangsSelectionnes();
  if (rangs.size() != 1 || WinFichier::EnConsultation()) return;
  if (!infos_->SupprimerSousService(rangs.front())) return;
  // The selected rank belongs to the rows before the deletion and could now fall on another
  // service, so it is dropped before the refresh and nothing is selected again.
  ListeServicesPRV->ViderSelection();
  WinAffichage::ActualiserAffichage(false, 0, 0, 0);
  Actualiser(1);
}

// Sign and hint tell what the next click will do: "-" with the hint to hide while the disabled
// services are shown, "+" with the hint to show them once they are hidden. Ranks move when rows
// come or go, hence the emptied selection.
void TFichePreparationService::BtnMasquerClick() {
  const bool afficher = !infos_->AfficherDesactives();
  infos_->ChangerAfficherDesactives(afficher);
  BtnMasquer->setToolTip(VersQString(Traduire(afficher ? "FicServiceClassePRVBtnMasquerHint"
                                                       : "FicServiceClassePRVBtnMasquerHint2")));
  BtnMasquer->SetCaption(afficher ? "-" : "+");
  ListeServicesPRV->ViderSelection();
  Actualiser(1);
}

void TFichePreparationService::Disposer() {
  QWidget* p = PanelFondServicesPRV;
  const int bas = 35;
  const int titre = std::max(PanelTitreServicesPRV->sizeHint().height(), 26);
  // At least 300 wide for the two buttons, but never wider than the panel: a list of 250 in a
  // panel of 800 gets 300, a list of 700 in a panel of 500 gets 500.
  const int largeur = std::min(std::max(ListeServicesPRV->LargeurNecessaire(), 300), p->width());
  PanelTitreServicesPRV->setGeometry(0, 2, largeur, titre);
  BtnMasquer->setGeometry(3, (titre - 20) / 2, 20, 20);
  const int haut = 2 + titre + 3;
  // The list takes what is left between the title and the strip of buttons. With a title of 26 and
  // a panel of 400, it starts at 31 and is 400 - 35 - 31 = 334 high; a panel too low for it gives
  // 0 and not a negative height.
  ListeServicesPRV->setGeometry(0, haut, largeur, std::max(p->height() - bas - haut, 0));
  PanelBouton->setGeometry(0, std::max(p->height() - bas, 0), largeur, bas);
  // Half the width for each button: a width of 400 gives 199, with the first button at 1 and the
  // second at 201.
  const int demi = std::max(largeur / 2 - 1, 0);
  BtnCreer->setGeometry(1, 4, demi, 25);
  BtnSupprimer->setGeometry(demi + 2, 4, demi, 25);
}

namespace FicAffPreparationService {

TFichePreparationService* Fiche() { return fichePreparation; }

// Also used by the table of services per class, with a margin of its own. The image is placed from
// the top left corner plus the margin. If it cannot be loaded, a square of 10 is drawn in the
// middle and the margin plays no part: in a zone 18 wide it starts 4 pixels in.
void DessinerMarqueActivation(TCanevas& cv, const QRect& zone, bool actif, int marge) {
  const QPixmap image = QPixmap::fromImage(Patienc2::ChargerGraphiqueRessource(
      Patienc2::TClasseGraphique::Png, actif ? "LigneActive" : "LigneDesactive"));
  if (!image.isNull()) {
    cv.DessinerImage(QPoint(zone.left() + marge, zone.top() + marge), image);
    return;
  }
  const QRect marque(zone.left() + (zone.width() - 10) / 2, zone.top() + (zone.height() - 10) / 2, 10, 10);
  const TColor pinceau = cv.CouleurPinceau, crayon = cv.CouleurCrayon;
  cv.CouleurPinceau = actif ? clGreen : clWhite;
  cv.CouleurCrayon = clGray;
  cv.Rectangle(marque);
  // What the cell writes next keeps its own colours.
  cv.CouleurPinceau = pinceau;
  cv.CouleurCrayon = crayon;
}

void Initialiser() {
  Traduction::AjouterTextes(TextesFichePreparationService);
  // The classes list names the formations by their codes beside this display,
  // from its first rows on: the list is filled before the display is put in
  // place.
  WinAffClasse::Services.PreparationServicesAffichee = [] {
    // The classes list can ask before a form has been made, or after it is gone.
    if (fichePreparation == nullptr) return false;
    const TCompositionAffichage* c = WinAffichage::CompositionCourante();
    return fichePreparation->EstAttache() ||
           (c != nullptr && c->Fiche == static_cast<IFicheAffichage*>(fichePreparation));
  };
  WinArborescenceZEM::EnregistrerFiche("PREP", "SPC", "SERV",
                                       {"TFichePreparationService",
                                        [] { return new TFichePreparationService; }});
}

}  // namespace FicAffPreparationService
}  // namespace zem
