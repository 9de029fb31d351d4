/*
 * Shows a window where the user picks a folder of GEP files, sees which data sets it holds, and
 * starts one import on it. A menu command registered by Initialiser opens the window, and the
 * opening method sets the global operation and disposition, then stores the action the load button
 * will run. Choosing a folder rebuilds the shared catalogue, from which the list is painted and
 * the button enabled. The action then reads the files, hands over to ZemDeGEP and refreshes the
 * displays. Operation, catalogue and source name are global state, so the operation must be set
 * before the window is shown.
 */
#include "exchange/gep/import/ecrans/FicBaseGEP1.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>
#include <string_view>

#include "app/EcranPri.h"
#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinApplicationZem.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/GEPdeDBF.h"
#include "exchange/gep/import/conversion/ZemDeGEP.h"
#include "exchange/gep/screens/VizDeGEP.h"
#include "framework/Crochets.h"
#include "framework/FIO.h"
#include "framework/PagesDeCode.h"
#include "framework/Registre.h"
#include "framework/Traduction.h"
#include "framework/noyau/Patienc2.h"
#include "framework/noyau/VclDialogue.h"
#include "model/forecast/WinServicePrev.h"
#include "model/forecast/WinStructurePRV.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinPreference.h"
#include "store/MultiFichier.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "ui/menu/FicMenus.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/store/FicParametresGrille.h"
#include "ui/store/FicSaisieEtablissement.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace G = GEPdeDBF;
namespace S = GEPStruc;
namespace E = WinEtablissement;

// Default French texts, looked up by key through Traduire. The keys are repeated as plain strings
// in the code below, so renaming one means changing both places. Several texts stop before the
// name of the source because the callers append a space and NomSourceGEP; a translation has to
// keep that name last.
const Traduction::TTexte TextesFicBaseGEP1[] = {
    {"FicBaseGep1strConstruire", "Construire"},
    {"FicBaseGep1StrConstruireBaseAPartirDe", "Construire une base à partir de"},
    {"FicBaseGep1MettreEnCorrespondance", "Mettre en correspondance"},
    {"FicBaseGep1EtablirCorrespondancesGEP", "Etablir les correspondances avec"},
    {"FicBaseGep1MettreAJour", "Mettre à jour"},
    {"FicBaseGep1MAJDonneesEnseignants", "Mettre à jour les données enseignants depuis"},
    {"FicBaseGep1StrImporter", "Importer"},
    {"FicBaseGep1MenuImporterLesElevesDe", "Importer les nouveaux élèves de"},
    {"FicBaseGep1MenuMAJElevesDe", "Mettre à jour les données élèves de"},
    {"FicBaseGep1ConstruireUnPrevisionnelServicesAPartirDe",
     "Construire une base avec ses structures et services prévisionnels à partir de"},
    {"FicBaseGep1ImporterUneDeuxiemeBaseGEPAPartirDe", "Importer une deuxième base à partir de"},
    {"FicBaseGEP1TitreShell", "Choisissez le dossier des fichiers"},
    {"FicBaseGEP1Titre", "Sélectionnez un dossier"},
    {"FicBaseGep1Annuler", "Annuler"},
    {"FicBaseGep1BaseTrouveeIncomplete", "Base incomplète"},
    {"FicBaseGep1BaseTrouveeComplete", "Base complète"},
    {"FicBaseGep1FichierGep", "Prise"},
    {"FicBaseGep1FichierDonnee", "Données"},
    {"FicBaseGep1Fichiers", "Fichiers"},
    {"FicBaseGep1Principaux", "principaux"},
    {"FicBaseGep1Complementaires", "complémentaires"},
    {"FicBaseGEP1AucunFichierTrouve", "Aucun fichier trouvé dans ce dossier"},
    {"FicBaseGEP1AucuneDonneeSelectionnee", "Aucune donnée sélectionnée"},
    {"FicBaseGEP1CertainsFichiersManquants", "Certains fichiers sont manquants"},
    {"FicBaseGEP1RecuperationToutesDonnees", "Toutes les données seront récupérées"},
    {"FicBaseGEP1RecuperationFichiersSelectionnes",
     "Seules les données sélectionnées seront récupérées"},
    {"FicBaseGEP1Fichier", "fichiers"},
    {"FicBaseGEP1FichierManquants", "manquants"},
    {"FicBaseGep1VousDevezActiverLesElevesPourActiverLesResponsables",
     "Vous devez activer les élèves pour activer les responsables."},
    {"FicBaseGep1AssurezVousDImporterLesBonsEleves",
     "Assurez-vous que les élèves du dossier sont ceux de l'année que prépare la base.\n"
     "Voulez-vous importer les élèves ?"},
    {"FicBaseGep1StrLectureFichiers", "Lecture des fichiers"},
    {"FicBaseGep1StrConstructionStructuresPrev", "Construction des structures prévisionnelles"},
    {"FicBaseGep1StrConstructionServicesPrev", "Construction des services prévisionnels"},
    {"FicBaseGep1AttentionMEFNonLusOuNonTrouves",
     "Attention : les MEF n'ont pas été lus ou n'ont pas été trouvés."},
    {"FicBaseGep1ControleConformiteMatieresMefs",
     "Le contrôle de conformité des matières aux MEF avec"},
    {"FicBaseGep1NePourraEtreFait", "ne pourra être fait."},
    {"FicBaseGep1CertainsCoursPourrontEtreRejetes",
     "Certains cours pourront être rejetés à l'exportation vers"},
    {"ficMenusSpecificitesSTSWEB", "Spécificités de STS-Web"},
    {"ficMenusConfirmationImportationElevesDeGEP1",
     "Les élèves sont importés des fichiers de la base élèves de l'établissement : vérifiez "
     "qu'ils ont été exportés après la dernière mise à jour des divisions."},
};

// These names are compared with the Nom of catalogue entries and passed to ChercherEntree, so they
// have to match the catalogue's spelling, accent included. With a mismatch EnsembleNomme gives
// null, and the links between students, guardians and groups in ChoisirEnsemble silently stop
// applying.
constexpr const char* Eleves = "Elèves";
constexpr const char* Responsables = "Responsables";
constexpr const char* LiensGroupes = "Liens Groupes/Elève";

// The client area at opening and its least size.
constexpr int LargeurClient = 942, HauteurClient = 523;
// In a client area 942 wide, Disposer gives the right panel its full 652 pixels and the folder
// tree 290. At 800 wide the tree is down to 148, still above its floor of 140.
constexpr int LargeurMin = 800, HauteurMin = 425;

// Light blue, red: the grounds of the two state labels.
QString StyleTrouvee() {
  return QStringLiteral("QLabel { color: black; font-weight: bold; background-color: rgb(164, 200, 240); }");
}
QString StylePartielle() {
  return QStringLiteral("QLabel { color: white; font-weight: bold; background-color: red; }");
}

// The parent given owns the panel, as with any Qt child widget, so no panel is deleted by hand.
// The object name makes it reachable by style sheets and findChild.
QWidget* Panneau(QWidget* parent, const char* nom) {
  auto* p = new QWidget(parent);
  p->setObjectName(VersQString(nom));
  return p;
}

// Buttons are passed as a set of bits, one per button value; here the single OK bit is set, so
// there is no answer to test.
void Informer(const std::string& texte) {
  VclDialogue::AfficherMessage(true, texte, "", gmInformation, BoutonsDeValeur(1u << mdbOk));
}

// The current establishment made the import's for the time of a handler,
// the table's position given back at its end.
class TEtablissementTemporaire {
 public:
  // The position is read in the initialiser list, before the body moves the table; the other way
  // round the destructor would restore the import's own establishment.
  explicit TEtablissementTemporaire(std::uint32_t etablissement)
      : position_(E::NumeroEtablissementCourant()) {
    E::AllerALEtablissement(etablissement);
  }
  // A position of 0 means that no establishment was current on entry, so there is nothing to go
  // back to and the import's one stays current. Being a destructor, this also runs on early
  // returns and exceptions.
  ~TEtablissementTemporaire() {
    if (position_ != 0) E::AllerALEtablissement(position_);
  }
  // Not copyable, since a copy would move the table back a second time, at the end of its own
  // scope.
  TEtablissementTemporaire(const TEtablissementTemporaire&) = delete;
  TEtablissementTemporaire& operator=(const TEtablissementTemporaire&) = delete;

 private:
  std::uint32_t position_;
};

// The work stores live for the time of a handler.
class TStocksTravail {
 public:
  // With `creer` false the object does nothing at either end. With true, the stores exist until
  // the enclosing block ends, so the reading and the conversion that follows it both have to sit
  // inside that block.
  explicit TStocksTravail(bool creer) : creer_(creer) {
    if (creer_) S::CreerStocksTravailGEP();
  }
  ~TStocksTravail() {
    if (creer_) S::DetruireStocksTravailGEP();
  }
  // A copy would destroy the same stores twice.
  TStocksTravail(const TStocksTravail&) = delete;
  TStocksTravail& operator=(const TStocksTravail&) = delete;

 private:
  bool creer_;
};

// The program's application object; none in a program without the main
// window's displays (the tests of the window).
TApplicationZem* Application() {
  // A dynamic_cast of a null pointer, or of an application object of another type, yields null,
  // which the callers test before they use a display.
  return dynamic_cast<TApplicationZem*>(TApplicationCorvane::Instance());
}

void AfficherMatieres() {
  if (TApplicationZem* a = Application()) a->AfficherAffichage("ZEM", "MAT", 1, "");
}

// Written to the session key that FormShow reads, so the next window opens on this folder.
void MemoriserDossier(const std::string& dossier) {
  Registre::EcrireSession(Registre::SessionBaseGEP, dossier);
}

// The entry of a data set by its name (null when absent).
TEntreeCatalogueGEP* EnsembleNomme(std::string_view nom) { return G::EntreeCatalogue(G::ChercherEntree(nom)); }

}  // namespace

// Builds the widgets, then the texts, the list's columns with their painters, and finally the
// connections and the first layout. No folder is read here: that waits for FormShow, by which time
// the opening method has set the operation. AvecFichiersComplementaires is read once, for the
// columns, so a command must set it before creating the window.
TFicheBasesGEP1::TFicheBasesGEP1(QWidget* owner) : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("FicheBasesGEP1"));
  SetXeSkinData(Habillage(1));
  // The flag outlives the window, so that code running after the close can read it. Each new
  // window clears it, otherwise an earlier cancel would still count as a refusal in ActiverEleves.
  FicBaseGEP1::ElevesRefuses = false;
  QWidget* c = Client();

  PanelDroit = Panneau(c, "PanelDroit");
  PanelBas = Panneau(PanelDroit, "PanelBas");
  PanelDateImport = Panneau(PanelBas, "PanelDateImport");
  PanelNomdeFichier = Panneau(PanelDateImport, "PanelNomdeFichier");
  LabelBaseTrouvee = new QLabel(PanelNomdeFichier);
  LabelBaseTrouvee->setObjectName(QStringLiteral("LabelBaseTrouvee"));
  LabelBaseTrouvee->setAlignment(Qt::AlignCenter);
  LabelBaseTrouvee->setStyleSheet(StyleTrouvee());
  LabelBasePartielle = new QLabel(PanelNomdeFichier);
  LabelBasePartielle->setObjectName(QStringLiteral("LabelBasePartielle"));
  LabelBasePartielle->setAlignment(Qt::AlignCenter);
  LabelBasePartielle->setStyleSheet(StylePartielle());
  PanelBoutons = Panneau(PanelBas, "PanelBoutons");
  BtnAnnuler = new TXebsSkinButton(PanelBoutons);
  BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
  // The button closes the window through its modal result; its click handler only records the
  // refusal.
  BtnAnnuler->ModalResult = mrCancel;
  BtnAnnuler->Cancel = true;
  BoutonCharger = new TXebsSkinButton(PanelBoutons);
  BoutonCharger->setObjectName(QStringLiteral("BoutonCharger"));
  // A click also ends the modal window with mrOk. An action that must not end that way overwrites
  // the result: DeterminerEtablissement puts 0 and ConstruireBase puts mrCancel.
  BoutonCharger->ModalResult = mrOk;
  // Escape cancels the window; it never starts the action.
  PanelHaut = Panneau(PanelDroit, "PanelHaut");
  LabelTitre = new QLabel(PanelHaut);
  LabelTitre->setObjectName(QStringLiteral("LabelTitre"));
  PanelList = Panneau(PanelDroit, "PanelList");
  ListFichiers = new TXeSkinListe(PanelList);
  ListFichiers->setObjectName(QStringLiteral("ListFichiers"));
  ListFichiers->SetXeSkinData(Habillage(1));
  Panel3 = Panneau(c, "Panel3");
  LabelTitreShell = new QLabel(Panel3);
  LabelTitreShell->setObjectName(QStringLiteral("LabelTitreShell"));
  PanelDossier = Panneau(Panel3, "PanelDossier");
  ShellTreeView1 = new QTreeView(PanelDossier);
  ShellTreeView1->setObjectName(QStringLiteral("ShellTreeView1"));
  ShellTreeView1->setContextMenuPolicy(Qt::NoContextMenu);
  ShellTreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ShellTreeView1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  ShellTreeView1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  modele_ = new QFileSystemModel(this);
  // Directories and drives are kept and plain files left out: the files found are shown by the
  // list on the right, not by the tree. The model is also made read-only so that browsing cannot
  // rename or move a folder.
  modele_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  modele_->setReadOnly(true);
  modele_->setRootPath(QStringLiteral("/"));
  ShellTreeView1->setModel(modele_);
  // Column 0 holds the folder's name; the file system model's other columns, such as size and
  // date, are hidden.
  for (int k = 1; k < modele_->columnCount(); ++k) ShellTreeView1->hideColumn(k);
  ShellTreeView1->header()->hide();
  // Connected after setModel, because setModel gives the view a new selection model and a
  // connection made on the earlier one would never fire. The index is invalid when the current
  // item is cleared, and the folder shown is then kept.
  connect(ShellTreeView1->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& index) {
            if (index.isValid()) ShellTreeView1Change(DepuisQString(modele_->filePath(index)));
          });

  // The texts (FormCreate).
  LabelTitreShell->setText(
      VersQString(Traduire("FicBaseGEP1TitreShell") + " " + S::NomSourceGEP()));
  LabelTitre->setText(VersQString(Traduire("FicBaseGEP1Titre")));
  BtnAnnuler->SetCaption(Traduire("FicBaseGep1Annuler"));
  LabelBasePartielle->setText(VersQString(Traduire("FicBaseGep1BaseTrouveeIncomplete")));
  LabelBaseTrouvee->setText(VersQString(Traduire("FicBaseGep1BaseTrouveeComplete")));

  // The list's columns.
  const bool complementaires = FicBaseGEP1::AvecFichiersComplementaires;
  TXeSkinListe& l = *ListFichiers;
  l.SupprimerColonnes();
  l.SetFixedRows(1);
  const std::string source = S::NomSourceGEP();
  struct TColonne {
    const char* Nom;
    int Largeur;
    std::string Titre;
  };
  // Three columns, or four with the complementary files, whose widths are then reduced to make
  // room: 25 + 130 + 240 + 220 = 615 pixels against 40 + 180 + 400 = 620 without them. Both totals
  // fit in the 652 pixels of the right panel. The short names "1" to "4" are what the painters and
  // ListFichiersClic test.
  std::vector<TColonne> colonnes = {
      {"1", complementaires ? 25 : 40, Traduire("FicBaseGep1FichierGep")},
      {"2", complementaires ? 130 : 180, Traduire("FicBaseGep1FichierDonnee")},
      {"3", complementaires ? 240 : 400,
       Traduire("FicBaseGep1Fichiers") + " " + source + " " + Traduire("FicBaseGep1Principaux") + " "}};
  if (complementaires)
    colonnes.push_back({"4", 220,
                        Traduire("FicBaseGep1Fichiers") + " " + source + " " +
                            Traduire("FicBaseGep1Complementaires") + " "});
  for (const TColonne& col : colonnes) {
    // Copied into strings that the painters capture by value. The painters run long after the
    // constructor has ended, when `colonnes` and the loop variable no longer exist.
    const std::string nom = col.Nom, titre = col.Titre;
    l.AjouterColonne(
        nom, col.Largeur,
        [titre](TZemCustomList& li, int, int, TListZemDrawState, const QRect& r) {
          TCanevas& cv = li.Canvas();
          // The canvas is shared by the cells, so the font is put back after drawing; without
          // that, the bold face would spread to whatever is painted next.
          const QFont avant = cv.Police;
          cv.Police.setBold(true);
          cv.CouleurPolice = clBlack;
          cv.EcrireTexteCellule(r, 2, 2, titre, DT_CENTER);
          cv.Police = avant;
        },
        nullptr,
        [nom](TZemCustomList& li, int, int ligne, TListZemDrawState, const QRect& r) {
          TCanevas& cv = li.Canvas();
          // The ground is painted before the entry is tested, so a row without a catalogue entry
          // still comes out blank instead of keeping old pixels.
          cv.CouleurPinceau = TXeSkinListe::CouleurSecondaire(&li);
          cv.RemplirRect(r);
          const TEntreeCatalogueGEP* e = G::EntreeCatalogue(static_cast<std::uint32_t>(ligne));
          if (!e || ligne < 1) return;
          // The row number serves directly as the catalogue's entry number: data sets are numbered
          // from 1 and row 0 is the title row. DimensionnerLignes and the clicks depend on the
          // same match.
          const std::uint32_t numero = static_cast<std::uint32_t>(ligne);
          const QFont police = cv.Police;
          const TColor gris = clGray;
          if (nom == "1") {
            // For a data set, Present also acts as the user's tick: ChoisirEnsemble reverses it.
            // An unticked set shows an empty cell here and grey text in the other columns.
            if (!e->Present) return;
            if (const QPixmap* coche = ImageHabillage("CocheVerte", 1)) {
              cv.DessinerImage(QPoint(r.left() + (r.width() - coche->width()) / 2,
                                      r.top() + (r.height() - coche->height()) / 2),
                               *coche);
            } else {
              // Without the skin's tick image, a green square is drawn instead. Its side is at
              // most 10 pixels and shrinks with the cell: a cell 25 wide and 12 high gives min(10,
              // 12 - 4) = 8.
              cv.CouleurPinceau = 0x00A000;
              const int cote = std::min(10, std::min(r.width(), r.height()) - 4);
              cv.RemplirRect(QRect(r.center().x() - cote / 2, r.top() + 5, cote, cote));
            }
            return;
          }
          if (nom == "2") {
            // Grey wins over red: an unticked set stays grey even when its files are unavailable,
            // as nothing will be read from it. Red is kept for a ticked set that cannot be read in
            // full.
            cv.CouleurPolice = !e->Present ? gris : G::EntreeIndisponible(numero) ? clRed : clBlack;
            cv.EcrireTexteCelluleSansFond(r, 4, 3, e->Nom, DT_LEFT);
            return;
          }
          // The strong dependencies fill column 3, the main files, and the weak ones column 4, the
          // complementary files. Both lists are fetched again at each painting, so they follow the
          // catalogue as it is at that moment.
          std::vector<std::uint32_t> fortes, faibles;
          G::ListerDependancesEntree(numero, fortes, faibles);
          const std::vector<std::uint32_t>& fichiers = nom == "3" ? fortes : faibles;
          if (fichiers.empty()) return;
          int x = r.left() + 4;
          // A single file gets no fold mark and is listed whatever Deploye says; the folded branch
          // below carries the same size test, and the two must stay in step.
          if (fichiers.size() > 1) {
            // The fold mark: a box with a minus when the files are listed,
            // a plus when they are folded into their count.
            const TColor trait = e->Present ? clBlack : gris;
            const QRect boite(x, r.top() + 5, 9, 9);
            cv.CouleurPinceau = clWhite;
            cv.CouleurCrayon = trait;
            cv.Rectangle(boite);
            cv.Ligne(QPoint(boite.left() + 2, boite.center().y()), QPoint(boite.right() - 1, boite.center().y()));
            if (!e->Deploye)
              cv.Ligne(QPoint(boite.center().x(), boite.top() + 2), QPoint(boite.center().x(), boite.bottom() - 1));
            x += 14;
          }
          // Folded, the files come down to a count, with a second count for those not found. With
          // five files of which two are missing, the cell reads "5 fichiers" in black, then, 80
          // pixels further on, "2 manquants" in red; with none missing the second text is left
          // out.
          if (!e->Deploye && fichiers.size() > 1) {
            std::uint32_t manquants = 0;
            for (std::uint32_t f : fichiers)
              if (const TEntreeCatalogueGEP* cible = G::EntreeCatalogue(f); cible && !cible->Present)
                ++manquants;
            cv.CouleurPolice = e->Present ? clBlack : gris;
            cv.EcrireTexteCelluleSansFond(QRect(x, r.top(), r.right() - x, 20), 0, 3,
                                          std::to_string(fichiers.size()) + " " +
                                              Traduire("FicBaseGEP1Fichier"),
                                          DT_LEFT);
            if (manquants > 0) {
              cv.CouleurPolice = e->Present ? clRed : gris;
              cv.EcrireTexteCelluleSansFond(QRect(x + 80, r.top(), std::max(0, r.right() - x - 80), 20),
                                            0, 3,
                                            " " + std::to_string(manquants) + " " +
                                                Traduire("FicBaseGEP1FichierManquants"),
                                            DT_LEFT);
            }
            cv.Police = police;
            return;
          }
          int y = r.top();
          for (std::uint32_t f : fichiers) {
            const TEntreeCatalogueGEP* cible = G::EntreeCatalogue(f);
            if (!cible) continue;
            // A dependency can itself be a data set. Its Present then tells whether it is ticked,
            // not whether it can be read, so EntreeIndisponible decides; for a file, Present is
            // enough.
            const bool manque = !cible->EstFichier ? G::EntreeIndisponible(f) : !cible->Present;
            cv.Police.setBold(true);
            cv.CouleurPolice = !e->Present ? gris : manque ? clRed : clBlack;
            // Measured while the font is bold, since the name is drawn in bold; a width taken in
            // the normal face could let the label that follows run into the name.
            const int largeurNom = cv.LargeurTexte(cible->Nom);
            cv.EcrireTexteCelluleSansFond(QRect(x, y, r.right() - x, 20), 0, 3, cible->Nom, DT_LEFT);
            cv.Police.setBold(false);
            cv.CouleurPolice = e->Present ? clBlack : gris;
            cv.EcrireTexteCelluleSansFond(QRect(x + largeurNom + 4, y, std::max(0, r.right() - x - largeurNom - 4), 20),
                                          0, 3, cible->Libelle, DT_LEFT);
            // One file takes 20 pixels of height. The row height comes from HauteurLigneEnsemble,
            // so a change of this step has to be matched there, or the last files would be cut off
            // or leave a gap.
            y += 20;
          }
          cv.Police = police;
        },
        nullptr, std::string());
  }
  TZemOptions o = l.GetZemOptions();
  o.Inclure(SansSelection);
  l.SetZemOptions(o);
  l.OnMouseDown = [this](TZemCustomList& li, Qt::MouseButton bouton, TShiftState, int x, int y) {
    if (bouton == Qt::LeftButton) ListFichiersMouseDown(li, x, y);
  };

  connect(BtnAnnuler, &QAbstractButton::clicked, this, &TFicheBasesGEP1::BtnAnnulerClick);
  connect(BoutonCharger, &QAbstractButton::clicked, this, &TFicheBasesGEP1::BoutonChargerClick);
  // Stays disabled until MettreAJourEtat has found at least one file and one ticked data set in a
  // folder.
  BoutonCharger->setEnabled(false);
  LabelBaseTrouvee->hide();
  setMinimumSize(LargeurMin, HauteurMin);
  SetClientSize(LargeurClient, HauteurClient);
  Disposer();
}

TFicheBasesGEP1::~TFicheBasesGEP1() {
  // The list paints no more once the catalogue is gone.
  delete ListFichiers;
  ListFichiers = nullptr;
  // Acts only when ForcerSourceGEP replaced another source name and that name is not current
  // again. The saved name serves for the comparison alone; DefinirNomSourceGEP is called without
  // it.
  if (remettreSource_ && S::NomSourceGEP() != sourceGardee_) S::DefinirNomSourceGEP();
}

// Places every panel by hand from the client size; called on each resize and whenever the load
// button grows. The right panel takes up to 652 pixels but leaves at least 140 to the folder tree:
// a client 700 wide gives 560 on the right and 140 on the left. The max calls keep sizes from
// going negative in a very small window.
void TFicheBasesGEP1::Disposer() {
  if (!ListFichiers) return;
  const QWidget* c = Client();
  const int largeur = c->width(), hauteur = c->height();
  const int droit = std::min(652, std::max(0, largeur - 140));
  PanelDroit->setGeometry(largeur - droit, 0, droit, hauteur);
  PanelHaut->setGeometry(0, 0, droit, 25);
  LabelTitre->setGeometry(4, 0, droit - 8, 25);
  PanelBas->setGeometry(0, hauteur - 41, droit, 41);
  // The 95 pixels are the cancel button's 85 plus 5 on each side. With a load button 120 wide the
  // panel is 215 wide: load covers 0 to 120, cancel 125 to 210. A load button under 90 keeps the
  // panel at 185 and leaves free space on its left.
  const int boutons = std::max(185, BoutonCharger->width() + 95);
  PanelBoutons->setGeometry(droit - boutons, 0, boutons, 41);
  BtnAnnuler->setGeometry(boutons - 90, 8, 85, 25);
  BoutonCharger->setGeometry(boutons - 95 - BoutonCharger->width(), 8, BoutonCharger->width(), 25);
  PanelDateImport->setGeometry(0, 0, std::max(0, droit - boutons - 5), 41);
  PanelNomdeFichier->setGeometry(0, 8, PanelDateImport->width(), 25);
  for (QLabel* label : {LabelBaseTrouvee, LabelBasePartielle})
    label->setGeometry(4, 0, std::max(0, PanelDateImport->width() - 8), 25);
  PanelList->setGeometry(0, 25, droit, std::max(0, hauteur - 25 - 41));
  // The list is no wider than its columns need, so no empty strip is painted to their right when
  // the panel is larger.
  ListFichiers->setGeometry(0, 0, std::min(PanelList->width(), ListFichiers->LargeurNecessaire()),
                            PanelList->height());
  Panel3->setGeometry(0, 0, std::max(140, largeur - droit), hauteur);
  LabelTitreShell->setGeometry(4, 0, Panel3->width() - 8, 25);
  PanelDossier->setGeometry(0, 25, Panel3->width(), std::max(0, hauteur - 25));
  ShellTreeView1->setGeometry(0, 0, PanelDossier->width(), PanelDossier->height());
}

void TFicheBasesGEP1::resizeEvent(QResizeEvent* e) {
  TXeSkinFormArrondie::resizeEvent(e);
  Disposer();
}

void TFicheBasesGEP1::showEvent(QShowEvent* e) {
  TXeSkinFormArrondie::showEvent(e);
  FormShow();
}

// Opens on the folder last remembered, or on the user's home folder when none is stored or the
// stored one no longer exists. The catalogue is not rebuilt if that folder is already the one
// shown, but the rows are sized either way, now that the window is visible and can be resized with
// them.
void TFicheBasesGEP1::FormShow() {
  std::string dossier = Registre::LireSession(Registre::SessionBaseGEP);
  if (dossier.empty() || !QDir(VersQString(dossier)).exists()) dossier = DepuisQString(QDir::homePath());
  if (dossier_ != dossier) ChoisirDossier(dossier);
  DimensionnerLignes();
}

void TFicheBasesGEP1::AjusterHauteur() {
  // As tall as the list of data sets needs between the title and the
  // buttons, never below the window's smallest size nor beyond the screen.
  int voulue = ListFichiers->HauteurNecessaire() + PanelHaut->height() + PanelBas->height();
  // Forty pixels of the usable height are kept free for the frame: a screen offering 1040 limits
  // the client area to 1000, and a longer list then scrolls.
  if (const QScreen* ecran = screen()) voulue = std::min(voulue, ecran->availableGeometry().height() - 40);
  if (Client()->height() == voulue) return;
  SetClientSize(Client()->width(), voulue);
  RamenerDansZoneDeTravail(*this);
}

void TFicheBasesGEP1::ChoisirDossier(const std::string& dossier) {
  const QModelIndex index = modele_->index(VersQString(dossier));
  if (index.isValid()) {
    // Changing the current item fires currentChanged, which calls ShellTreeView1Change and updates
    // dossier_. The test after this block then finds the folders equal and does not build the
    // catalogue a second time.
    ShellTreeView1->setCurrentIndex(index);
    ShellTreeView1->scrollTo(index);
  }
  // A folder the tree does not show yet is taken all the same.
  if (dossier_ != dossier) ShellTreeView1Change(dossier);
}

// The point where a choice of folder takes effect, whether it came from the tree or from
// ChoisirDossier. The order matters: the catalogue is rebuilt first, because the state labels, the
// button and the row heights are all worked out from it.
void TFicheBasesGEP1::ShellTreeView1Change(const std::string& dossier) {
  // Operation 0 means that no opening method has chosen what to do yet; the folder is then not
  // even recorded, so a later call with the same path still counts as a change.
  if (S::OperationGEP == 0) return;
  dossier_ = dossier;
  LabelTitre->setText(VersQString(dossier));
  ChercherEtAjouterFichiersGEP(dossier);
  MettreAJourEtat();
  DimensionnerLignes();
  ListFichiers->Invalider();
}

void TFicheBasesGEP1::ChercherEtAjouterFichiersGEP(const std::string& dossier) {
  // The flag passed is the one the constructor used to choose the columns; it must not change
  // while the window is open, or the catalogue and the columns would disagree.
  G::ConstruireCatalogueGEP(dossier, FicBaseGEP1::AvecFichiersComplementaires);
}

// Gives the list one row per data set, each as high as its files need when unfolded. Called after
// a new folder, after a fold or unfold, and when the window is shown.
void TFicheBasesGEP1::DimensionnerLignes() {
  TXeSkinListe& l = *ListFichiers;
  const int n = static_cast<int>(G::NombreEnsembles());
  l.InitialiserLignes(n, 2, 0);
  for (int ligne = 1; ligne <= n; ++ligne)
    l.SetRowHeights(ligne, G::HauteurLigneEnsemble(static_cast<std::uint32_t>(ligne)));
  l.Invalider();
  if (PanelList->width() > 0)
    l.setGeometry(0, 0, std::min(PanelList->width(), l.LargeurNecessaire()), PanelList->height());
  // Rows sized again once the window is shown (another folder, a row
  // unfolded) resize the window too, else the list would scroll.
  if (isVisible()) AjusterHauteur();
}

// Sets the state label and the load button from the catalogue. Two cases disable the button: no
// file found, and no data set ticked. Missing files only bring the red label, and the import can
// still be started with what is there.
void TFicheBasesGEP1::MettreAJourEtat() {
  const auto montrerPartielle = [this](const char* cle) {
    LabelBasePartielle->setText(VersQString(Traduire(cle)));
    LabelBasePartielle->show();
    LabelBaseTrouvee->hide();
  };
  if (G::NombreEnsembles() == 0 || G::NombreFichiersTrouves() == 0) {
    montrerPartielle("FicBaseGEP1AucunFichierTrouve");
    BoutonCharger->setEnabled(false);
    return;
  }
  BoutonCharger->setEnabled(true);
  // aucunChoisi looks at data sets alone, while toutPresent covers files too. So with each set
  // ticked but one file absent and not counted in `manquants`, the label speaks of the selected
  // data, not of all the data.
  bool aucunChoisi = true, toutPresent = true;
  std::uint32_t manquants = 0;
  G::ParcourirCatalogue([&](std::uint32_t numero) {
    const TEntreeCatalogueGEP* e = G::EntreeCatalogue(numero);
    if (!e) return false;
    if (!e->EstFichier && e->Present) aucunChoisi = false;
    if (!e->Present) toutPresent = false;
    // Unticked entries are skipped, as their missing files change nothing. A ticked but
    // unavailable entry counts if it has a strong dependency; for a forecast it counts without
    // that condition.
    if (e->Present && G::EntreeIndisponible(numero) &&
        (S::OperationGEP == S::OperationPrevisionnel || G::AUneDependanceForte(numero)))
      ++manquants;
    return false;
  });
  if (aucunChoisi) {
    montrerPartielle("FicBaseGEP1AucuneDonneeSelectionnee");
    BoutonCharger->setEnabled(false);
  } else if (manquants > 0) {
    montrerPartielle("FicBaseGEP1CertainsFichiersManquants");
  } else {
    LabelBasePartielle->hide();
    LabelBaseTrouvee->setText(VersQString(Traduire(
        toutPresent ? "FicBaseGEP1RecuperationToutesDonnees" : "FicBaseGEP1RecuperationFichiersSelectionnes")));
    LabelBaseTrouvee->show();
  }
}

void TFicheBasesGEP1::ListFichiersMouseDown(TZemCustomList& liste, int x, int y) {
  TInfosDessinListe infos;
  ListFichiers->CalculerInfosDessin(infos);
  TListCoord cellule;
  ListFichiers->CelluleEnPoint(x, y, cellule, infos);
  // Row 0 is the title row, and a point outside the rows may give a lower number; neither matches
  // a data set. The test also has to come before the cast to an unsigned number below.
  if (cellule.Y < 1) return;
  (void)liste;
  ListFichiersClic(ListFichiers->ListeInterne()->NomColonneEnX(x), static_cast<std::uint32_t>(cellule.Y));
}

// Column 1 ticks or unticks the set; columns 3 and 4 share one fold state, so a click in either
// unfolds both. A click on the name in column 2 changes nothing. Rows beyond the data sets are
// refused because the catalogue numbers the files after them.
void TFicheBasesGEP1::ListFichiersClic(const std::string& colonne, std::uint32_t ligne) {
  TEntreeCatalogueGEP* e = G::EntreeCatalogue(ligne);
  if (!e || ligne > G::NombreEnsembles()) return;
  if (colonne == "1") {
    ChoisirEnsemble(ligne);
  } else if (colonne == "3" || colonne == "4") {
    e->Deploye = !e->Deploye;
    DimensionnerLignes();
  }
  ListFichiers->Invalider();
}

// Reverses the tick of a data set while keeping the guardians tied to the students: guardians
// cannot be ticked while the students are not, and the user is told why. Ticking the students asks
// for confirmation first; unticking them does not.
void TFicheBasesGEP1::ChoisirEnsemble(std::uint32_t numero) {
  TEntreeCatalogueGEP* e = G::EntreeCatalogue(numero);
  if (!e || e->EstFichier) return;
  TEntreeCatalogueGEP* eleves = EnsembleNomme(Eleves);
  if (e->Nom == Responsables && !e->Present && !(eleves && eleves->Present)) {
    Informer(Traduire("FicBaseGep1VousDevezActiverLesElevesPourActiverLesResponsables"));
    return;
  }
  if (e->Nom == Eleves && !e->Present &&
      VclDialogue::AfficherMessage(true, Traduire("FicBaseGep1AssurezVousDImporterLesBonsEleves"), "",
                                   gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return;
  e->Present = !e->Present;
  // The group links and the guardians take the students' new state in both directions. A user who
  // wants students without guardians therefore has to untick the guardians after ticking the
  // students, not before.
  if (e->Nom == Eleves)
    for (const char* lie : {LiensGroupes, Responsables})
      if (TEntreeCatalogueGEP* autre = EnsembleNomme(lie)) autre->Present = e->Present;
  MettreAJourEtat();
}

void TFicheBasesGEP1::BtnAnnulerClick() { FicBaseGEP1::ElevesRefuses = true; }

void TFicheBasesGEP1::BoutonChargerClick() {
  if (Action) Action();
}

void TFicheBasesGEP1::ElargirBouton() {
  // Twenty-four pixels of margin around the text: a caption 100 pixels wide needs a button of 124.
  // The button only grows, and Disposer then moves its neighbours to fit.
  const int voulu = fontMetrics().horizontalAdvance(BoutonCharger->text()) + 24;
  if (BoutonCharger->width() < voulu) BoutonCharger->resize(voulu, BoutonCharger->height());
  Disposer();
}

// Puts the source name back to its default for the operation about to run. For the three updates
// of teachers and students, a name other than "GEP" is noted first, which tells the destructor to
// set the name again at the end. It reads OperationGEP, so the opening method must have set that
// beforehand.
void TFicheBasesGEP1::ForcerSourceGEP() {
  const std::uint8_t op = S::OperationGEP;
  const bool miseAJour =
      op == S::OperationProfesseurs || op == S::OperationNouveauxEleves || op == S::OperationEleves;
  if (miseAJour && S::NomSourceGEP() != "GEP") {
    sourceGardee_ = S::NomSourceGEP();
    remettreSource_ = true;
  }
  S::RemettreNomSourceGEP();
}

// Common end of the opening methods. The source name is settled before the caption is composed,
// since the caption ends with it, and the button is widened after its text is known. ShowModal
// returns once the window is closed, so by then the action has run or the user has cancelled.
void TFicheBasesGEP1::Ouvrir(const char* cleBouton, const char* cleTitre, std::function<void()> action) {
  BoutonCharger->SetCaption(Traduire(cleBouton));
  Action = std::move(action);
  ForcerSourceGEP();
  SetCaption(Traduire(cleTitre) + " " + S::NomSourceGEP());
  ElargirBouton();
  ShowModal();
}

// Opens the window for one of five kinds of operation, each giving the operation, the texts and
// the handler. A kind absent from the table, such as 1, or an unknown disposition returns without
// showing anything. Kinds 4 and 5 share ImporterEleves; what separates a first import from an
// update is the operation stored globally.
void TFicheBasesGEP1::OuvrirPourOperation(int genre, std::uint8_t disposition) {
  if (disposition != S::DispositionComplete && disposition != S::DispositionReduite) return;
  struct TGenre {
    int Genre;
    std::uint8_t Operation;
    const char* Bouton;
    void (TFicheBasesGEP1::*Gestionnaire)();
    const char* Titre;
  };
  static const TGenre Genres[] = {
      {0, S::OperationNouvelleBase, "FicBaseGep1strConstruire", &TFicheBasesGEP1::ConstruireBase,
       "FicBaseGep1StrConstruireBaseAPartirDe"},
      {2, S::OperationCorrespondance, "FicBaseGep1MettreEnCorrespondance",
       &TFicheBasesGEP1::MettreEnCorrespondance, "FicBaseGep1EtablirCorrespondancesGEP"},
      {3, S::OperationProfesseurs, "FicBaseGep1MettreAJour", &TFicheBasesGEP1::MettreAJourEnseignants,
       "FicBaseGep1MAJDonneesEnseignants"},
      {4, S::OperationNouveauxEleves, "FicBaseGep1StrImporter", &TFicheBasesGEP1::ImporterEleves,
       "FicBaseGep1MenuImporterLesElevesDe"},
      {5, S::OperationEleves, "FicBaseGep1MettreAJour", &TFicheBasesGEP1::ImporterEleves,
       "FicBaseGep1MenuMAJElevesDe"},
  };
  const auto it = std::find_if(std::begin(Genres), std::end(Genres),
                               [genre](const TGenre& g) { return g.Genre == genre; });
  if (it == std::end(Genres)) return;
  // The students' imports use the complete layout whatever the caller asked for.
  S::DispositionGEP = genre == 4 || genre == 5 ? S::DispositionComplete : disposition;
  S::OperationGEP = it->Operation;
  const auto gestionnaire = it->Gestionnaire;
  Ouvrir(it->Bouton, it->Titre, [this, gestionnaire] { (this->*gestionnaire)(); });
  // Only a new base is offered for saving, and only if the window ended with mrOk. ConstruireBase
  // changes the result to mrCancel when the grid is refused or the reading fails, which skips this
  // step.
  if (genre == 0 && ModalResult() == mrOk) WinFichier::EnregistrerSous();
}

void TFicheBasesGEP1::OuvrirPourPrevisionnel() {
  S::OperationGEP = S::OperationPrevisionnel;
  S::DispositionGEP = S::DispositionComplete;
  Ouvrir("FicBaseGep1strConstruire", "FicBaseGep1ConstruireUnPrevisionnelServicesAPartirDe",
         [this] { ConstruirePrevisionnel(); });
}

void TFicheBasesGEP1::OuvrirPourDeuxiemeBase() {
  S::OperationGEP = S::OperationDeuxiemeEtablissement;
  S::DispositionGEP = S::DispositionComplete;
  // Before a second establishment comes in, the main one must have its RNE number, so that the two
  // can be told apart. If it is empty the user is asked for it, and cancelling that entry gives up
  // the whole import before the window opens. A main number of 0 means there is none to complete.
  const std::uint32_t principal = E::NumeroEtablissementPrincipal();
  if (principal != 0 && E::NumeroRNEEtablissement(principal).empty()) {
    TFicheSaisieEtablissement saisie(this);
    saisie.Titre = Traduire("FicSaisieEtablissementTitreDeuxieme");
    saisie.Etablissement = principal;
    if (saisie.ShowModal() != mrOk) return;
  }
  Ouvrir("FicBaseGep1StrImporter", "FicBaseGep1ImporterUneDeuxiemeBaseGEPAPartirDe",
         [this] { ImporterDeuxiemeBase(); });
}

// Finds which establishment the chosen folder belongs to, starting from the one the menu command
// gave. The folder is remembered first, so it is offered again next time even if no establishment
// is found. On false the caller must return at once, without reading anything.
bool TFicheBasesGEP1::DeterminerEtablissement(std::uint32_t& etablissement) {
  MemoriserDossier(dossier_);
  if (!G::EtablissementDeLImport(dossier_, etablissement, EtablissementAppelant)) {
    // The window stays open: another folder may give it.
    SetModalResult(0);
    return false;
  }
  return true;
}

// Reads the ticked files into the work stores behind a waiting window. True means the reading
// succeeded and was not abandoned; on false the callers skip the conversion. The result is written
// through a reference, so it relies on ExecuterAvecPatience finishing the work before it returns.
bool TFicheBasesGEP1::Lire() {
  bool lu = false;
  Patienc2::ExecuterAvecPatience(Traduire("FicBaseGep1StrLectureFichiers") + " " + S::NomSourceGEP(),
                                 [&lu] { lu = G::LireFichiersGEP(); });
  return lu && !G::AbandonLectureGEP();
}

// Turns on student management after an import. The setting only goes from 0 to 1, when the
// students' set is ticked and neither this window nor the conversion recorded a refusal; a base
// that already manages its students is left as it is. The display is refreshed in all cases, the
// students' list opened only if they are managed.
void TFicheBasesGEP1::ActiverEleves() {
  const TEntreeCatalogueGEP* eleves = EnsembleNomme(Eleves);
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const bool refuses = FicBaseGEP1::ElevesRefuses || ZemDeGEP::ElevesRefuses();
  if (eleves && !refuses && infos.GererEleves == 0) infos.GererEleves = eleves->Present ? 1 : 0;
  WinAffichage::ActualiserAffichage(true, 1, 0, 0);
  if (infos.GererEleves != 0)
    if (TApplicationZem* a = Application()) a->AfficherAffichage("ZEM", "ELEVE", 0, "LISTE");
}

void TFicheBasesGEP1::ConstruireBase() {
  EcranPri::MasquerAccueil();
  // The grid is settled before any file is read, because the base is built on it. Refusing it
  // leaves the window with mrCancel and counts as refusing the students too.
  if (!FicParametresGrille::ParametrerGrille(false)) {
    FicBaseGEP1::ElevesRefuses = true;
    SetModalResult(mrCancel);
    return;
  }
  TStocksTravail stocks(true);
  MemoriserDossier(dossier_);
  if (!Lire()) {
    SetModalResult(mrCancel);
  } else {
    // Marked before the conversion starts, and only after a successful reading, so a failed one
    // does not change the base's origin.
    S::DefinirBaseIssueDeGEP(true);
    Patienc2::ExecuterAvecPatience(Traduire("FicBaseGep1StrTraductionFichiers") + " " + S::NomSourceGEP(),
                                   [] { ZemDeGEP::ConstruireBaseDepuisGEP(); });
  }
  AfficherMatieres();
}

void TFicheBasesGEP1::MettreEnCorrespondance() {
  std::uint32_t etablissement = 0;
  if (!DeterminerEtablissement(etablissement)) return;
  // The establishment is switched for the whole handler, while the work stores below have their
  // own inner block: they are freed first, and the folder is then recorded with the import's
  // establishment still current.
  TEtablissementTemporaire courant(etablissement);
  {
    TStocksTravail stocks(true);
    if (Lire()) {
      VizDeGEP::CorrespondanceGEP(false, false);
      const TEntreeCatalogueGEP* mef = EnsembleNomme("MEF");
      // Without the formations, the check of subjects against them cannot be made. The warning is
      // limited to the complete layout, and comes after the correspondence window so that it does
      // not get in its way.
      const bool mefNonAtteint = !mef || !mef->Present;
      if (mefNonAtteint && S::DispositionGEP == S::DispositionComplete) {
        const std::string source = S::NomSourceGEP();
        Informer(Traduire("FicBaseGep1AttentionMEFNonLusOuNonTrouves") + "\r\n" +
                 Traduire("FicBaseGep1ControleConformiteMatieresMefs") + " " + source + " " +
                 Traduire("FicBaseGep1NePourraEtreFait") + "\r\n" +
                 Traduire("FicBaseGep1CertainsCoursPourrontEtreRejetes") + " " + source);
      }
    }
    // Outside the test of Lire, so it is set even when the reading failed or was abandoned.
    WinPreference::InfosBaseCourante().ConformiteMEF = 1;
  }
  G::MemoriserDossierGEP(etablissement, dossier_);
}

void TFicheBasesGEP1::MettreAJourEnseignants() {
  std::uint32_t etablissement = 0;
  if (!DeterminerEtablissement(etablissement)) return;
  TEtablissementTemporaire courant(etablissement);
  {
    TStocksTravail stocks(true);
    if (Lire())
      Patienc2::ExecuterAvecPatience(Traduire("FicBaseGep1StrTraductionFichiers") + " " + S::NomSourceGEP(),
                                     [] { ZemDeGEP::MettreAJourProfesseursDepuisGEP(); });
  }
  G::MemoriserDossierGEP(etablissement, dossier_);
}

void TFicheBasesGEP1::ImporterEleves() {
  std::uint32_t etablissement = 0;
  // A false result has already put the modal result back to 0, so returning here leaves the window
  // open for another folder.
  if (!DeterminerEtablissement(etablissement)) return;
  TEtablissementTemporaire courant(etablissement);
  if (Lire()) {
    Patienc2::ExecuterAvecPatience(Traduire("FicBaseGep1StrTraductionFichiers") + " " + S::NomSourceGEP(),
                                   [] { ZemDeGEP::MettreAJourElevesDepuisGEP(); });
    // Comes after the conversion because it asks ZemDeGEP whether the user refused the students
    // during it.
    ActiverEleves();
  }
  G::MemoriserDossierGEP(etablissement, dossier_);
}

void TFicheBasesGEP1::ConstruirePrevisionnel() {
  EcranPri::MasquerAccueil();
  if (!FicParametresGrille::ParametrerGrille(false)) {
    FicBaseGEP1::ElevesRefuses = true;
    return;
  }
  TStocksTravail stocks(true);
  MemoriserDossier(dossier_);
  // Nothing has been converted at this point, so leaving here keeps only the folder remembered;
  // the destructor of `stocks` frees the stores.
  if (!Lire()) return;
  const std::string source = " " + S::NomSourceGEP();
  Patienc2::ExecuterAvecPatience(Traduire("FicBaseGep1StrTraductionFichiers") + source,
                                 [] { ZemDeGEP::ConstruireBaseDepuisGEP(); });
  // The order is fixed: the structures come from the converted base, the services are built next,
  // and the totals are taken once the services exist.
  Patienc2::ExecuterAvecPatience(Traduire("FicBaseGep1StrConstructionStructuresPrev"),
                                 [] { WinStructurePRV::ConstruireStructures(); });
  Patienc2::ExecuterAvecPatience(Traduire("FicBaseGep1StrConstructionServicesPrev"),
                                 [] { WinServicePrev::ConstruireServices(); });
  Patienc2::ExecuterAvecPatience(Traduire("FicBaseGep1StrConstructionServicesPrev"),
                                 [] { WinServicePrev::TotaliserServices(); });
  TMultiFichier& fichiers = MultiFichier::FichiersZEM();
  // The base is marked loaded before the displays are asked for, since it was built in memory and
  // not opened from a file.
  fichiers.SetCharge(fichiers.IndiceBaseCourante(), true);
  AfficherMatieres();
  ActiverEleves();
  WinPreference::InfosBaseCourante().ConformiteMEF = 1;
  E::ModifierOrigineConstructionEtablissements(E::OrigineGEP);
  // Saved after the settings and the origin are in place, so that the file contains them.
  WinFichier::EnregistrerBase();
  G::MemoriserDossierGEP(E::NumeroEtablissementPrincipal(), dossier_);
}

void TFicheBasesGEP1::ImporterDeuxiemeBase() {
  std::uint32_t etablissement = 0;
  if (!DeterminerEtablissement(etablissement)) return;
  TEtablissementTemporaire courant(etablissement);
  EcranPri::MasquerAccueil();
  {
    TStocksTravail stocks(true);
    if (Lire()) {
      Patienc2::ExecuterAvecPatience(Traduire("FicBaseGep1StrTraductionFichiers") + " " + S::NomSourceGEP(),
                                     [] { ZemDeGEP::ConstruireBaseDepuisGEP(); });
      TMultiFichier& fichiers = MultiFichier::FichiersZEM();
      fichiers.SetCharge(fichiers.IndiceBaseCourante(), true);
      AfficherMatieres();
      ActiverEleves();
    }
  }
  WinPreference::InfosBaseCourante().ConformiteMEF = 1;
  G::MemoriserDossierGEP(etablissement, dossier_);
}

namespace FicBaseGEP1 {

namespace {

// The window made, given the establishment, opened and freed.
template <class F>
void AvecFenetre(std::uint32_t etablissement, F&& ouvrir) {
  // Must be a plain pointer: CreerFicheHabillee fills it by reference. Without the main
  // application object, the window is created directly.
  TFicheBasesGEP1* fiche = nullptr;
  if (TApplicationZem* a = Application()) {
    a->CreerFicheHabillee(fiche, 1);
  } else {
    fiche = new TFicheBasesGEP1();
  }
  // Set between creation and opening, since only the handlers read it, through
  // DeterminerEtablissement. Commands that concern no existing establishment pass 0.
  fiche->EtablissementAppelant = etablissement;
  try {
    ouvrir(*fiche);
  } catch (...) {
    // The window is freed on both paths, and its destructor also sees to the source name; the
    // exception then goes on to the menu.
    delete fiche;
    throw;
  }
  delete fiche;
}

void ConfirmerImportElevesGEP() {
  VclDialogue::AfficherMessage(true, Traduire("ficMenusConfirmationImportationElevesDeGEP1"),
                               Traduire("ficMenusSpecificitesSTSWEB"), gmInformation,
                               BoutonsDeValeur(1u << mdbOk));
}

// A command of an existing base on one establishment, kind `genre`.
void CommandeEtablissement(std::int32_t tag, int genre, bool confirmer) {
  // This message has a single OK button: it reminds the user where the students' files come from
  // and cannot stop the command.
  if (confirmer) ConfirmerImportElevesGEP();
  std::uint32_t etablissement = 0;
  if (FicMenus::EtablissementDeLaCommande(tag, etablissement)) {
    AvecFichiersComplementaires = true;
    AvecFenetre(etablissement, [genre](TFicheBasesGEP1& f) {
      f.OuvrirPourOperation(genre, GEPStruc::DispositionComplete);
    });
  } else if (!confirmer) {
    // Without an establishment, the teachers' update and the correspondence end here with nothing
    // to refresh; the students' commands go on to the refresh below.
    return;
  }
  WinAffichage::ActualiserAffichage(true, 1, 0, 0);
}

}  // namespace

// Registers the menu commands by name and must run before the menus can use them. Each command
// sets AvecFichiersComplementaires before creating its window, because the window's constructor
// reads it.
void Initialiser() {
  Traduction::AjouterTextes(TextesFicBaseGEP1);
  AvecFichiersComplementaires = true;
  ElevesRefuses = false;
  namespace C = WinCommandesMenus;
  C::DefinirOperation("FicBasesGEP1.OuvrirPourPrevisionnel", [](std::int32_t) {
    // The forecast builds a new base, so the current one has to be closed first; if the user keeps
    // it, the window is not opened. The remembered course selection is dropped either way.
    if (WinFichier::FermerBaseCourante()) {
      AvecFichiersComplementaires = true;
      AvecFenetre(0, [](TFicheBasesGEP1& f) { f.OuvrirPourPrevisionnel(); });
    }
    FicMenus::SelectionCoursMemorisee.clear();
  });
  C::DefinirOperation("FicBasesGEP1.OuvrirPourDeuxiemeBase", [](std::int32_t) {
    AvecFichiersComplementaires = true;
    AvecFenetre(0, [](TFicheBasesGEP1& f) { f.OuvrirPourDeuxiemeBase(); });
    FicMenus::SelectionCoursMemorisee.clear();
  });
  C::DefinirOperation("FicBasesGEP1.OuvrirPourOperation", [](std::int32_t tag) {
    CommandeEtablissement(tag, 2, false);
  });
  C::DefinirOperation("FicBasesGEP1.MettreAJourEnseignants", [](std::int32_t tag) {
    CommandeEtablissement(tag, 3, false);
  });
  C::DefinirOperation("FicBasesGEP1.ImporterNouveauxEleves", [](std::int32_t tag) {
    CommandeEtablissement(tag, 4, true);
  });
  C::DefinirOperation("FicBasesGEP1.MettreAJourEleves", [](std::int32_t tag) {
    CommandeEtablissement(tag, 5, true);
  });
  // The folder of layout 4: a base built from it (Tag 10) or put in
  // correspondence with it (Tag 12).
  C::DefinirOperation("FicBasesGEP1.ChargerDepuis", [](std::int32_t tag) {
    // The units digit is the kind of operation and a tag above 9 asks for the reduced layout: 12
    // gives kind 2, reduced, and 2 the same kind with the complete layout. Kind 0 creates a base,
    // so it stops here if the current one is not closed.
    if (tag % 10 == 0 && !WinFichier::FermerBaseCourante()) return;
    AvecFichiersComplementaires = false;
    AvecFenetre(0, [tag](TFicheBasesGEP1& f) {
      f.OuvrirPourOperation(tag % 10, tag > 9 ? GEPStruc::DispositionReduite : GEPStruc::DispositionComplete);
    });
    // Put back to true so that windows opened later show the complementary column again.
    AvecFichiersComplementaires = true;
  });
  // The second establishment of an import whose folder names none.
  G::Services.SaisirDeuxiemeEtablissement = [](G::TEtablissementSaisi& saisi) {
    return FicSaisieEtablissement::SaisirDeuxiemeEtablissement(saisi.NumeroRNE, saisi.Nom, saisi.Genre);
  };
}

// Replaces each command with an empty function and removes the establishment service. The list
// repeats the names registered by Initialiser; a command added there has to be added here too, or
// it would remain callable after the shutdown.
void Finaliser() {
  for (const char* nom :
       {"FicBasesGEP1.OuvrirPourPrevisionnel", "FicBasesGEP1.OuvrirPourDeuxiemeBase",
        "FicBasesGEP1.OuvrirPourOperation", "FicBasesGEP1.MettreAJourEnseignants",
        "FicBasesGEP1.ImporterNouveauxEleves", "FicBasesGEP1.MettreAJourEleves",
        "FicBasesGEP1.ChargerDepuis"})
    WinCommandesMenus::DefinirOperation(nom, {});
  G::Services.SaisirDeuxiemeEtablissement = nullptr;
}

}  // namespace FicBaseGEP1
}  // namespace zem
