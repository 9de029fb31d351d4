/*
 * Shows the letter templates grouped by kind of addressee, with the selected one open in an editor
 * beside the list. A selection ends in AfficherSelection, which saves the letter being left
 * through QuitterLettre and then loads the new one, or shows a panel when its file is absent. The
 * member affichee_ holds the template shown, nomFichier_ its file, and the shared flag
 * LettreChargee says whether the editor holds a letter. Commands that change a template put away
 * the letter shown, change the store, set affichee_ to 0 and rebuild the rows, which forces a
 * fresh load. The store works on a current record, so code moves to a template again after a call
 * that may have moved elsewhere.
 */
#include "publish/letters/ecrans/FicAffLettreType.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QToolBar>

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <map>
#include <tuple>

#include "app/noyau/WinApplicationZem.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "framework/Crochets.h"
#include "framework/DateHeure.h"
#include "framework/FIO.h"
#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "publish/letters/CorrecteurOrthographe.h"
#include "publish/letters/TexteRiche.h"
#include "publish/letters/WinCourrier.h"
#include "publish/letters/WinCourrierRubriquesZEM.h"
#include "publish/letters/WinCourrierStructure.h"
#include "publish/letters/ecrans/FicAffArchivePleinEcran.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/SaisiesChamps.h"
#include "ui/controls/VCLBtns.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/menu/WinCommandesServices.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XeMenus.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XeSkinPanel.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace LT = WinLettreType;

// Several entries are fragments joined in the code, so their blanks and open brackets matter. The
// copy word, a number and the "of" word give "Copie 2 de Convocation", and the file entry gets its
// extension and closing bracket in BtnRecupererClick.
const Traduction::TTexte TextesFicAffLettreType[] = {
    {"FicAffLettreTypeTitre", "Modèles de courrier"},
    {"FicAffLettreTypeLabel1", "Le fichier de ce modèle de courrier est introuvable."},
    {"FicAffLettreTypeLabel2",
     "Les modèles de courrier sont des fichiers « .COU » rangés dans le dossier des courriers "
     "du programme."},
    {"FicAffLettreTypeLabel3",
     "Le fichier a pu être supprimé, renommé ou déplacé hors de ce dossier."},
    {"FicAffLettreTypeLabel4", "Remettez-le dans ce dossier ou récupérez-le avec le bouton "
                               "« Récupérer » sous la liste : au prochain démarrage de"},
    {"FicAffLettreTypeLabel4bis", "le modèle le retrouve."},
    {"FicAffLettreTypeLabel5",
     "Vous pouvez aussi réécrire ce courrier : un nouveau fichier est créé pour ce modèle."},
    {"FicAffLettreTypeBtnReattribuer", "Réécrire le courrier"},
    {"FicAffLettreTypeRedaction", "Rédiger le courrier en plein écran"},
    {"FicAffLettreTypeMiseEnPageCourrier", "Revenir à la liste des modèles"},
    {"FicAffLettreTypeDupliquerLaSelection", "Dupliquer"},
    {"FicAffLettreTypeRecupererLettreType", "Récupérer"},
    {"FicAffLettreTypeAvecEntete", "Entête de l'établissement"},
    {"FicAffLettreTypeHintEnteteEtablissement",
     "Imprimer l'entête de l'établissement en haut de la première page"},
    {"FicAffLettreTypeInserer", "Insérer"},
    {"FicAffLettreTypeHintInsererRubrique", "Insérer un champ de fusion ou le bloc adresse"},
    {"FicAffLettreTypeTitreLettreType", "Courrier"},
    {"FicAffLettreTypeToutes", "Tous les modèles"},
    {"FicAffLettreTypeCreationLong", "Nouveau"},
    {"FicAffLettreTypeCreationCourt", "Créer un modèle de courrier"},
    {"FicAffLettreTypeLibelle", "Libellé"},
    {"FicAffLettreTypeCategorie", "Catégorie"},
    {"FicAffLettreTypeDefaut", "Défaut"},
    {"FicAffLettreTypeSupprimerLettreType", "Supprimer le modèle de courrier"},
    {"FicAffLettreTypeFichiers", "Modèles de courrier (*"},
    {"FicaffLettreTypeNombreDeFichierRecupere", "Nombre de modèles de courrier récupérés :"},
    {"FicaffLettreTypePasDeFichierRecupere", "Aucun modèle de courrier n'a été récupéré."},
    {"FicAffLettreTypeDejaDansListe",
     "Un modèle de courrier de ce libellé existe déjà pour ces destinataires."},
    {"FicAffLettreTypePbCreation",
     "Le fichier du modèle de courrier n'a pas pu être écrit : le modèle n'est pas créé."},
    {"FicAffLettreTypeHintCorrecteur", "Vérifier l'orthographe du courrier"},
    {"FicAffLettreTypeCopie", "Copie "},
    {"FicAffLettreTypeDe", " de"},
};

constexpr int HauteurLigneModele = 19;
// Applied to typed labels, to those made by a duplication and to the length of the cell's entry. A
// longer label is cut and not refused.
constexpr std::size_t LongueurLibelleModele = 40;
// The letter's left and right margins in a new template, in twips.
constexpr int MargeLaterale = 1343;
// Characters a template's label cannot hold: it names its file.
constexpr std::string_view CaracteresInterdits = "\"*,/:<>?\\|~";

// The display now alive, or null. The constructor installs it, the destructor removes it, and the
// menu's command compares it with the display on screen.
TFicheLettreType* InstanceLettreType = nullptr;

void InformerModele(const std::string& cle) {
  TBoutonsMessage ok;
  ok.Inclure(mdbOk);
  VclDialogue::AfficherMessage(true, Traduire(cle), "", gmInformation, ok);
}

void RefuserLibelle() {
  QApplication::beep();
  InformerModele("FicAffLettreTypeDejaDansListe");
}

// The length is compared first, so a text shorter than the beginning sought is simply no match.
// "copie 3 de X" does begin with "Copie ".
bool CommenceParSansCasse(std::string_view texte, std::string_view debut) {
  return texte.size() >= debut.size() &&
         MajusculesAnsi(texte.substr(0, debut.size())) == MajusculesAnsi(debut);
}

// Whether a label is taken in that kind and modifiable flag (exactly).
bool LibelleExiste(const std::string& libelle, std::uint8_t genre, bool modifiable) {
  // The search below moves the store's current record, and the guard keeps the caller's position.
  TGardePosition garde(LT::Unite());
  if (!LT::Unite().AllerALaCle(LT::IndexLibelle, [&](TLettreType& l) {
        l.Libelle = libelle;
        l.TypeDestinataire = genre;
        l.Modifiable = modifiable;
      }))
    return false;
  // The label found is compared once more as written, so only an identical one counts as taken.
  return LT::Unite().Tampon()->Libelle.str() == libelle;
}

std::string CoupeA(std::string s, std::size_t n) {
  if (s.size() > n) s.resize(n);
  return s;
}

// A template given the file just written for it, which the record then
// finds present.
bool NommerFichier(std::uint32_t numero, const std::string& nom) {
  // The name and the presence are those of the current record, so moving to it comes first. A
  // failing step stops the chain and nothing after it is done.
  return LT::AllerALaLettreType(numero) && LT::ModifierNomDuFichierLettreTypeCourante(nom) &&
         LT::FichierPresentLettreTypeCourante();
}

void DessinerTitreModele(TZemCustomList& l, const QRect& r, const char* cle) {
  TCanevas& c = l.Canvas();
  c.Police.setBold(true);
  c.EcrireTexteCellule(r, 3, 2, Traduire(cle), DT_CENTER);
}

}  // namespace

// --- The rows and the letters' routines ----------------------------------------------

namespace FicAffLettreType {

// The filter is the index of the kinds' combo box: 0 for all the kinds, otherwise the kind plus
// one, so 2 keeps kind 1. A title row is made for each kind kept, even when it has no template.
// Its number is the complement of the kind (4294967295 for kind 0), which keeps it away from small
// record numbers.
std::vector<TLigneLettreType> Lignes(int filtre) {
  std::vector<TLigneLettreType> lignes;
  for (std::uint8_t g = 0; g < 3; ++g)
    if (filtre == 0 || filtre == g + 1) lignes.push_back({~std::uint32_t{g}, 0, g, 0, false, true});
  // The rank counts the records in index order, before the filter, so it is unique and keeps that
  // order as the last sort criterion.
  std::uint32_t rang = 0;
  TGardePosition garde(LT::Unite());
  for (const std::uint32_t n : LT::Unite().NumerosDansLOrdre(LT::IndexGenre)) {
    ++rang;
    if (!LT::AllerALaLettreType(n)) continue;
    const TLettreType& l = *LT::Unite().Tampon();
    // A kind above 2 has no title row to stand under, so such a record is left out.
    if (l.TypeDestinataire > 2 || (filtre != 0 && filtre != l.TypeDestinataire + 1)) continue;
    lignes.push_back({n, rang, l.TypeDestinataire, l.Categorie, l.EstDefaut, false});
  }
  // Sorted by kind, then title before templates, then category, then rank. The negated flag puts
  // the title first because false sorts before true: (1, false, 0, 0) comes before (1, true, 0,
  // 7).
  std::stable_sort(lignes.begin(), lignes.end(),
                   [](const TLigneLettreType& a, const TLigneLettreType& b) {
                     return std::make_tuple(a.TypeDestinataire, !a.EstTitre, a.Categorie, a.Rang) <
                            std::make_tuple(b.TypeDestinataire, !b.EstTitre, b.Categorie, b.Rang);
                   });
  return lignes;
}

// The rows offered when a template is created, under the same filter as Lignes: a disabled title
// for each kind, then its categories. Replacement is offered for teachers only, so their group has
// three categories and the others two.
std::vector<TAffichageSelectionTypeCourrier> ChoixCategories(int filtre) {
  std::vector<TAffichageSelectionTypeCourrier> choix;
  for (std::uint8_t g = 0; g < 3; ++g) {
    if (filtre != 0 && filtre != g + 1) continue;
    choix.push_back({g, 0, true});
    if (g == LT::GenreProfesseur) choix.push_back({g, LT::CategorieRemplacement, false});
    choix.push_back({g, LT::CategorieConseil, false});
    choix.push_back({g, LT::CategorieDivers, false});
  }
  return choix;
}

// Forbidden characters go before the cut, so they do not count towards the 40: "a/b?" gives "ab".
// The result may be empty, which the callers treat as nothing entered.
std::string LibelleNettoye(std::string_view libelle) {
  std::string s;
  for (const char c : libelle)
    if (CaracteresInterdits.find(c) == std::string_view::npos) s += c;
  return CoupeA(std::move(s), LongueurLibelleModele);
}

// Finds a free label for a copy. The prefix of an earlier duplication is removed first, so that
// copies of copies do not pile up prefixes: "Copie 2 de Convocation" is brought back to
// "Convocation", then tried as "Convocation", "Copie 2 de Convocation", "Copie 3 de Convocation"
// until one is free.
std::string LibelleDuplication(std::string_view libelle, std::uint8_t genre, bool modifiable) {
  const std::string copie = Traduire("FicAffLettreTypeCopie"), de = Traduire("FicAffLettreTypeDe");
  std::string base(libelle);
  // What a duplication wrote in front: the copy word, a number, the "of"
  // word and a blank; a label that only begins with the copy word is kept.
  if (CommenceParSansCasse(base, copie)) {
    // In "Copie 2 de X" the copy word with its blank takes 6 characters and the digits end at 7.
    // The "of" word takes 3 more and the blank 1, so the base starts at 11. Without a digit
    // nothing is removed.
    std::size_t i = copie.size();
    const std::size_t chiffres = i;
    while (i < base.size() && std::isdigit(static_cast<unsigned char>(base[i]))) ++i;
    if (i > chiffres && CommenceParSansCasse(std::string_view(base).substr(i), de + " "))
      base = base.substr(i + de.size() + 1);
  }
  // The plain label is tried before any number. The search is limited to one modifiable flag, so a
  // template that cannot be modified does not take its label away from a modifiable copy. The
  // number stands in front, so the cut at 40 shortens the base and successive candidates stay
  // different.
  std::string candidat = CoupeA(base, LongueurLibelleModele);
  for (int n = 2; LibelleExiste(candidat, genre, modifiable); ++n)
    candidat = CoupeA(copie + std::to_string(n) + de + " " + base, LongueurLibelleModele);
  return candidat;
}

// Writes an empty letter for a template: page, header, address block, then the file. The document
// given is cleared, so a letter shown in it must have been saved before. The name goes in as
// ".COU" for a new file, or as an existing name, and the caller reads it back after the call.
// False means that there was no document or that the writing failed.
bool EcrireLettreNeuve(TWinCourrier& lettre, const TLettreType& modele, std::string& nom) {
  QTextDocument* document = lettre.Editeur();
  if (!document) return false;
  document->clear();
  TexteRiche::TPage page;
  page.Gauche = page.Droite = MargeLaterale;
  TexteRiche::FixerPage(*document, page);
  // The header repeats the record's fields so that file and template agree. The letterhead and the
  // address frame are on in a new letter.
  TEnteteCourrier& e = lettre.Entete();
  e.TypeDestinataire = modele.TypeDestinataire;
  e.Categorie = modele.Categorie;
  e.Libelle = modele.Libelle;
  e.DateCreation = modele.DateCreation;
  e.Modifiable = modele.Modifiable;
  e.AvecEntete = true;
  e.AvecCadreAdresse = true;
  TRubriquesCourrierZEM rubriques;
  // The address block depends on the kind and category. When the kind has no group of fields, the
  // letter is written without it.
  rubriques.Configurer(modele.TypeDestinataire, modele.Categorie, 0);
  if (const TRubriques* groupe = rubriques.GroupeDuDestinataire(modele.TypeDestinataire))
    lettre.InsererBlocAdresse(groupe->BalisesAdresse());
  try {
    return lettre.Enregistrer(nom, 255);
  } catch (const std::exception&) {
    // A failed write becomes a plain false, which lets CreerLettreType undo the record it has just
    // made.
    return false;
  }
}

// Writes the files that default templates lack, under the names their records already hold, then
// has the files checked again so that the presence flags follow. Files already there are left as
// they are.
bool CreerFichiersLettresTypeManquants() {
  {
    TGardePosition garde(LT::Unite());
    for (const std::uint32_t n : LT::Unite().NumerosDansLOrdre(2)) {
      if (!LT::AllerALaLettreType(n)) continue;
      const TLettreType l = *LT::Unite().Tampon();
      // Only a default template's file is recognised by a date of 0: a
      // user's template written so would take a file the check rejects.
      if (l.DateCreation != 0) continue;
      const std::string chemin = LT::CheminFichierLettreType(l.NomDuFichier.str());
      std::error_code erreur;
      // A record that gives no path is passed over. The error_code form of exists reports a
      // failure without throwing, so one bad path does not stop the loop.
      if (chemin.empty() || std::filesystem::exists(FIO::VersChemin(chemin), erreur)) continue;
      TLettreType defaut = l;
      defaut.Modifiable = false;
      TWinCourrier lettre;
      std::string nom = l.NomDuFichier.str();
      EcrireLettreNeuve(lettre, defaut, nom);
    }
  }
  // The check is armed again before it is called, so that it takes the files just written into
  // account.
  WinCourrier::RearmerVerificationFichiersLettresType();
  WinCourrier::VerifierFichiersLettresType();
  return true;
}

// Declares the services others may replace, clears the shared state, then registers the texts, the
// display and its menu command.
void Initialiser() {
  Crochets::Declarer("FicAffLettreType::Services", "zem_publish_letters_ecrans", Services,
                     {ZEM_CROCHET_PAR_DEFAUT(TServices, ChoisirCategorie),
                      ZEM_CROCHET_PAR_DEFAUT(TServices, ChoisirFichiers),
                      ZEM_CROCHET_PAR_DEFAUT(TServices, Corriger)});
  // An empty service means the built-in way: a popup menu to choose a category and a file dialog
  // to choose files.
  Services = TServices{};
  LettreChargee = AffichageActif = false;
  Traduction::AjouterTextes(TextesFicAffLettreType);
  WinArborescenceZEM::EnregistrerFiche("COUR", "LETSMSTYPE", "LET", {"TFicheLettreType", [] {
                                         return new TFicheLettreType;
                                       }});
  // The menu's command works on the templates' display alone.
  WinCommandesMenus::DefinirOperation(
      "TFicheLettreType.CreerLettresTypesParDefautManquantes", [](std::int32_t) {
        const TApplicationZem* a =
            TApplicationCorvane::Existe()
                ? dynamic_cast<TApplicationZem*>(TApplicationCorvane::Instance())
                : nullptr;
        // The command does nothing unless this display is the one on screen: another could be
        // shown while the instance is still alive.
        if (!InstanceLettreType || !a || a->FicheAffichageCourante() != InstanceLettreType) return;
        // Leaving saves the letter being edited and forgets the rows. Entering again rebuilds
        // them, with the presence flags the check has just renewed.
        InstanceLettreType->Sortir();
        CreerFichiersLettresTypeManquants();
        InstanceLettreType->Entrer();
      });
}

void Finaliser() {
  Services = TServices{};
  WinCommandesMenus::DefinirOperation("TFicheLettreType.CreerLettresTypesParDefautManquantes", {});
}

}  // namespace FicAffLettreType

// --- The display ---------------------------------------------------------------------

void TFicheLettreType::MettreEnPage() { WPRichText1->MettreEnPage(); }

// Builds the controls without reading any template, which waits for Entrer. PanelModele and
// PanelFichierAbsent share the same place, and both start hidden until a selection decides between
// them.
TFicheLettreType::TFicheLettreType(QWidget* parent)
    : TFormAffichageZEM(parent), rubriques_(std::make_unique<TRubriquesCourrierZEM>()) {
  setObjectName(QStringLiteral("FicheLettreType"));
  RemplacerInstance(InstanceLettreType);
  resize(1027, 740);
  const auto nommer = [](QObject* o, const char* nom) { o->setObjectName(QLatin1String(nom)); };
  PanelLettreType = new TXeSkinPanel(this);
  nommer(PanelLettreType, "PanelLettreType");
  PanelListeLettreType = new QWidget(PanelLettreType);
  nommer(PanelListeLettreType, "PanelListeLettreType");
  PanelSeparation = new QWidget(PanelLettreType);
  nommer(PanelSeparation, "PanelSeparation");
  PanelTitreListe = new TXeSkinPanelTitre(PanelListeLettreType);
  nommer(PanelTitreListe, "PanelTitreListe");
  PanelTitreListe->SetBoutonFermer(false);
  PanelTitreListe->SetCaption(Traduire("FicAffLettreTypeTitre"));
  PanelCBLettreType = new QWidget(PanelListeLettreType);
  nommer(PanelCBLettreType, "PanelCBLettreType");
  CBLettreType = new TXebsSkinComboBox(PanelCBLettreType);
  nommer(CBLettreType, "CBLettreType");
  // "All the templates" comes first, so that kind g sits at index g + 1, the filter that Lignes
  // and ChoixCategories expect.
  CBLettreType->AjouterElement(Traduire("FicAffLettreTypeToutes"));
  for (std::uint8_t g = 0; g < 3; ++g)
    CBLettreType->AjouterElement(WinCourrierStructure::TexteCourtDestinataire(g));
  // Chosen before OnChange is attached: the handler would refresh a list that does not exist yet.
  CBLettreType->SetItemIndex(0);
  CBLettreType->OnChange = [this](TXebsSkinComboBox&) { CBLettreTypeChange(); };
  ListeLettresType = new TXeSkinListe(PanelListeLettreType);
  nommer(ListeLettresType, "ListeLettresType");
  ListeLettresType->SetXeSkinData(Habillage(1));
  PanelBoutons = new QWidget(PanelListeLettreType);
  nommer(PanelBoutons, "PanelBoutons");
  BtnRecuperer = new TXebsSkinButton(PanelBoutons);
  nommer(BtnRecuperer, "BtnRecuperer");
  BtnRecuperer->SetCaption(Traduire("FicAffLettreTypeRecupererLettreType"));
  connect(BtnRecuperer, &QPushButton::clicked, this, [this] { BtnRecupererClick(); });
  BtnDupliquer = new TXebsSkinButton(PanelBoutons);
  nommer(BtnDupliquer, "BtnDupliquer");
  BtnDupliquer->SetCaption(Traduire("FicAffLettreTypeDupliquerLaSelection"));
  connect(BtnDupliquer, &QPushButton::clicked, this, [this] { BtnDupliquerClick(); });

  PanelTitreLettreType = new TXeSkinPanelTitre(PanelSeparation);
  nommer(PanelTitreLettreType, "PanelTitreLettreType");
  PanelTitreLettreType->SetBoutonFermer(false);
  PanelTitreLettreType->SetCaption(Traduire("FicAffLettreTypeTitreLettreType"));
  BtnPleinEcran = new TXeFlatBoutonImage(PanelTitreLettreType);
  nommer(BtnPleinEcran, "BtnPleinEcran");
  BtnPleinEcran->setToolTip(VersQString(Traduire("FicAffLettreTypeRedaction")));
  BtnPleinEcran->setEnabled(false);
  connect(BtnPleinEcran, &QToolButton::clicked, this, [this] { BtnPleinEcranClick(); });
  PanelFondModele = new QWidget(PanelSeparation);
  nommer(PanelFondModele, "PanelFondModele");
  PanelModele = new QWidget(PanelFondModele);
  nommer(PanelModele, "PanelModele");
  Editeur = new TXeEditeurCourrier(PanelModele);
  WPToolBar1 = Editeur->WPToolBar1;
  WPRuler1 = Editeur->WPRuler1;
  WPVertRuler1 = Editeur->WPVertRuler1;
  PanelEditeur = Editeur->PanelEditeur;
  WPRichText1 = Editeur->WPRichText1;
  HorzScrollBar = Editeur->HorzScrollBar;
  VertScrollBar = Editeur->VertScrollBar;
  // The letter works on the editor's document, so whatever fills or clears the letter also changes
  // what the editor shows.
  lettre_ = std::make_unique<TWinCourrier>(WPRichText1->document(), false);
  WPRichText1->SurPeindreFiligrane = [this](QPainter& toile) {
    FicAffArchivePleinEcran::DessinerMarques(toile, *WPRichText1, *lettre_);
  };
  // The letter sets the key to 0 when it has used it. The document is then marked as modified, so
  // that the text a shortcut produced counts as a change to be saved.
  WPRichText1->SurRaccourci = [this](char& touche, QTextCursor& curseur) {
    if (WPRichText1->isReadOnly()) return;
    lettre_->TraiterRaccourci(touche, curseur);
    if (touche == 0) WPRichText1->document()->setModified(true);
  };
  SBCadreAdresse = new TZemSpeedButton(PanelModele);
  nommer(SBCadreAdresse, "SBCadreAdresse");
  SBCadreAdresse->setCheckable(true);
  SBCadreAdresse->SetCaption("@");
  SBCadreAdresse->setToolTip(VersQString(Traduire("FicAffLettreTypeHintCadreAdresse")));
  connect(SBCadreAdresse, &QAbstractButton::clicked, this, [this] { SBCadreAdresseClick(); });
  ZemSBInsererRubrique = new TZemSpeedButton(PanelModele);
  nommer(ZemSBInsererRubrique, "ZemSBInsererRubrique");
  ZemSBInsererRubrique->SetCaption(Traduire("FicAffLettreTypeInserer"));
  ZemSBInsererRubrique->setToolTip(VersQString(Traduire("FicAffLettreTypeHintInsererRubrique")));
  // The width follows the translated caption. Disposer places the other buttons of the row from
  // this width, so it has to be set before the first layout.
  ZemSBInsererRubrique->resize(
      fontMetrics().horizontalAdvance(VersQString(Traduire("FicAffLettreTypeInserer"))) + 40, 22);
  connect(ZemSBInsererRubrique, &QAbstractButton::clicked, this,
          [this] { ZemSBInsererRubriqueClick(); });
  CheckBoxEnteteEtablissement = new TXeSkinCheckBox(PanelModele);
  nommer(CheckBoxEnteteEtablissement, "CheckBoxEnteteEtablissement");
  CheckBoxEnteteEtablissement->SetCaption(Traduire("FicAffLettreTypeAvecEntete"));
  CheckBoxEnteteEtablissement->setToolTip(
      VersQString(Traduire("FicAffLettreTypeHintEnteteEtablissement")));
  CheckBoxEnteteEtablissement->OnClick = [this](TXeCustomCBRB&) {
    CheckBoxEnteteEtablissementClick();
  };
  FlatABC = new TXeFlatBoutonImage(PanelModele);
  nommer(FlatABC, "FlatABC");
  FlatABC->SetCaption("ABC");
  FlatABC->setToolTip(VersQString(Traduire("FicAffLettreTypeHintCorrecteur")));
  connect(FlatABC, &QToolButton::clicked, this, [this] { LancerLeCorrecteur(); });
  // Misspelt words underlined from the start.
  WPRichText1->SoulignerFautes(true);
  // Opened by its button only, in the skin's colours, its side bar a
  // gradient 10 pixels wide.
  auto* popup = new TXePopupMenu(this);
  popup->Animation = false;
  popup->Dimensions.LargeurBarreLaterale = 10;
  popup->Dimensions.BarreDegradee = true;
  PopupMenuInsererRubrique = popup;
  nommer(PopupMenuInsererRubrique, "PopupMenuInsererRubrique");

  PanelFichierAbsent = new QWidget(PanelFondModele);
  nommer(PanelFichierAbsent, "PanelFichierAbsent");
  const auto etiquette = [&](QLabel*& l, const char* nom, const std::string& texte) {
    l = new QLabel(PanelFichierAbsent);
    nommer(l, nom);
    l->setWordWrap(true);
    l->setText(VersQString(texte));
  };
  etiquette(Label1, "Label1", Traduire("FicAffLettreTypeLabel1"));
  etiquette(Label2, "Label2", Traduire("FicAffLettreTypeLabel2"));
  etiquette(Label3, "Label3", Traduire("FicAffLettreTypeLabel3"));
  etiquette(Label3bis, "Label3bis", "");
  etiquette(Label4, "Label4",
            Traduire("FicAffLettreTypeLabel4") + " ZEM " +
                Traduire("FicAffLettreTypeLabel4bis"));
  etiquette(Label5, "Label5", Traduire("FicAffLettreTypeLabel5"));
  BoutonReattribuerLettre = new TXebsSkinButton(PanelFichierAbsent);
  nommer(BoutonReattribuerLettre, "BoutonReattribuerLettre");
  BoutonReattribuerLettre->SetCaption(Traduire("FicAffLettreTypeBtnReattribuer"));
  connect(BoutonReattribuerLettre, &QPushButton::clicked, this,
          [this] { BoutonReattribuerLettreClick(); });
  PanelModele->hide();
  PanelFichierAbsent->hide();

  ListeLettresType->SurSelection = [this](TZemCustomList&) { ListeLettresTypeSurSelection(); };
  // Title rows, fixed rows and rows past the end give no template, and so can be neither selected
  // nor edited.
  ListeLettresType->SurRequeteSelection = [this](TZemCustomList&, TListCoord c) {
    return LigneDeGrille(c.Y) != nullptr;
  };
  ListeLettresType->SurRequeteModification = ListeLettresType->SurRequeteSelection;
  // Deletion is accepted only for the template shown in the editor, and only when it is the single
  // row selected.
  ListeLettresType->SurRequeteSuppression = [this](TZemCustomList& l, TListCoord c) {
    const TLigneLettreType* a = LigneDeGrille(c.Y);
    return a && a->Numero == affichee_ && l.NombreLignesSelectionnees() == 1;
  };
  ListeLettresType->SurSuppression = [this](TZemCustomList&) { BtnSupprimerClick(); };
  ListeLettresType->SurAccederInfoFantome = [this](TZemCustomList&, int, int ligne) {
    // The label is read from the store at that moment. A title, or a template no longer in the
    // store, gives an empty text.
    const TLigneLettreType* a = LigneDeGrille(ligne);
    return a && LT::ExisteLettreType(a->Numero)
               ? LT::Unite().Vue().Si(a->Numero)->Libelle.str()
               : std::string();
  };
  setWindowTitle(VersQString(Traduire("FicAffLettreTypeTitre")));
  DefinirPanneauPrincipal(PanelLettreType);
}

TFicheLettreType::~TFicheLettreType() {
  // A newer display may already have taken the place, and its pointer must survive the end of this
  // one.
  if (InstanceLettreType == this) InstanceLettreType = nullptr;
}

void TFicheLettreType::Entrer() {
  // The files are checked before the list is filled, because AfficherSelection chooses between the
  // letter and the absent-file panel from the presence flag.
  WinCourrier::VerifierFichiersLettresType();
  FicAffLettreType::AffichageActif = true;
  // The display is kept from one base to the next, opened in consultation or not.
  const bool consultation = WinFichier::EnConsultation();
  BtnDupliquer->setEnabled(!consultation);
  BtnRecuperer->setEnabled(!consultation);
  // Redone at each entry, since the options, the number of fixed rows and the columns' entry
  // depend on consultation. Setting affichee_ to 0 then makes the selected letter load again.
  PreparerListe();
  affichee_ = 0;
  Actualiser(0);
}

void TFicheLettreType::Sortir() {
  // The letter is saved while nomFichier_ and the editor still hold it. This also lowers
  // LettreChargee, without which the next entry would load nothing.
  QuitterLettre(true);
  affichee_ = 0;
  lignes_.clear();
  FicAffLettreType::AffichageActif = false;
}

// The rows are always rebuilt, but the letter in the editor is loaded again only if the selection
// changed or affichee_ was reset before the call.
void TFicheLettreType::Actualiser(std::int32_t) {
  Remplir();
  AfficherSelection();
}

void TFicheLettreType::CBLettreTypeChange() { Actualiser(0); }

std::int32_t TFicheLettreType::GetTailleNecessaire(const TypeTailleAffichage&) {
  // Every size class takes the whole area.
  return 0;
}

void TFicheLettreType::DefinirEmplacement(const TypeTailleAffichage& taille,
                                          const TRectAffichage& rect) {
  TFormAffichageZEM::DefinirEmplacement(taille, rect);
  Disposer();
}

void TFicheLettreType::PreparerListe() {
  TXeSkinListe& liste = *ListeLettresType;
  const bool consultation = WinFichier::EnConsultation();
  TZemOptions o;
  if (!consultation) {
    o.Inclure(AvecCreation);
    o.Inclure(AvecModification);
  }
  liste.SetZemOptions(o);
  liste.SetLibelleCreationCourt(Traduire("FicAffLettreTypeCreationLong"));
  liste.SetLibelleCreationLong(Traduire("FicAffLettreTypeCreationCourt"));
  liste.SetDefaultRowHeight(HauteurLigneModele);
  // Two fixed rows when templates can be created, the titles and the creation row, but only the
  // titles in consultation. Grid rows are turned into indexes of lignes_ by subtracting this
  // number.
  liste.SetFixedRows(consultation ? 1 : 2);
  liste.SupprimerColonnes();
  // A title row: bold, on the list's title colour unless selected.
  const auto titre = [this](TZemCustomList& l, int ligne, const QRect& r, bool libelle) {
    const TLigneLettreType* a = ligne >= l.FixedRows() &&
                                        ligne - l.FixedRows() < static_cast<int>(lignes_.size())
                                    ? &lignes_[static_cast<std::size_t>(ligne - l.FixedRows())]
                                    : nullptr;
    // True tells the column that nothing is left to draw, for a title already drawn and for a row
    // beyond lignes_ alike. False means a template, which the column draws itself.
    if (!a || !a->EstTitre) return a == nullptr;
    TCanevas& c = l.Canvas();
    // Selection ranks start at 1 and leave out the fixed rows: with two of them, grid row 2 is
    // rank 1.
    if (!l.EstSelectionnee(ligne - l.FixedRows() + 1))
      c.CouleurPinceau = TXeSkinListe::JeuxCouleursDeListe(&l).Couleurs[2];
    c.Police.setBold(true);
    c.EcrireTexteCellule(
        r, 3, 2, libelle ? WinCourrierStructure::TexteLongDestinataire(a->TypeDestinataire) : "",
        DT_LEFT);
    return true;
  };
  liste.AjouterColonne(
      "LibelleLettreType", 200,
      [](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
        DessinerTitreModele(l, r, "FicAffLettreTypeLibelle");
      },
      nullptr,
      [this, titre](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
        if (titre(l, ligne, r, true)) return;
        // The label comes from the store and not from the row, which holds only the number, hence
        // the test that the record still exists.
        const TLigneLettreType* a = LigneDeGrille(ligne);
        if (a && LT::ExisteLettreType(a->Numero))
          l.Canvas().EcrireTexteCellule(r, 3, 2, LT::Unite().Vue().Si(a->Numero)->Libelle.str(),
                                        DT_LEFT);
      },
      [this](TZemCustomList& l, int col, int ligne, bool& continuer,
             TypeToucheDeValidation& touche) {
        continuer = false;
        if (WinFichier::EnConsultation()) return;
        // The creation row is the last fixed row, so row 1 when there are two. It has no template,
        // and its entry starts empty.
        const bool creation = ligne == l.FixedRows() - 1;
        const TLigneLettreType* a = creation ? nullptr : LigneDeGrille(ligne);
        if (!creation && !a) return;
        // The number is copied before the entry: creating or renaming rebuilds lignes_, and the
        // pointer to the row would not survive it.
        const std::uint32_t numero = a ? a->Numero : 0;
        std::string texte = a ? LT::Unite().Vue().Si(numero)->Libelle.str() : std::string();
        if (!Saisies::SaisirTexteCelluleListe(l, Saisies::stChaine, col, ligne,
                                              static_cast<int>(LongueurLibelleModele), true, true,
                                              nullptr, touche, texte))
          return;
        if (creation)
          CreerLettreType(texte);
        else
          RenommerLettreType(numero, texte);
      },
      "");
  liste.AjouterColonne(
      "CategorieLettreType", 140,
      [](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
        DessinerTitreModele(l, r, "FicAffLettreTypeCategorie");
      },
      nullptr,
      [this, titre](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
        if (titre(l, ligne, r, false)) return;
        if (const TLigneLettreType* a = LigneDeGrille(ligne))
          l.Canvas().EcrireTexteCellule(r, 3, 2, WinCourrierStructure::TexteCategorie(a->Categorie),
                                        DT_LEFT);
      },
      nullptr, "");
  liste.AjouterColonne(
      "EstDefautLettreType", 50,
      [](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
        DessinerTitreModele(l, r, "FicAffLettreTypeDefaut");
      },
      nullptr,
      [this, titre](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
        if (titre(l, ligne, r, false)) return;
        const TLigneLettreType* a = LigneDeGrille(ligne);
        // The cell is filled first, because a template that is not the default writes no text that
        // would cover what was there.
        l.Canvas().RemplirRect(r);
        if (a && a->EstDefaut) l.Canvas().EcrireTexteCellule(r, 3, 2, "X", DT_CENTER);
      },
      [this](TZemCustomList&, int, int ligne, bool& continuer, TypeToucheDeValidation&) {
        continuer = false;
        if (WinFichier::EnConsultation()) return;
        // Entering this cell makes the template the default one. It cannot be unset from here: the
        // mark goes when another template of the same kind and category takes it.
        if (const TLigneLettreType* a = LigneDeGrille(ligne); a && !a->EstDefaut)
          RendreDefaut(a->Numero);
      },
      "");
  // The label is the one column entered on the creation row.
  liste.SetOrdreSaisie(1, 1);
}

// With two fixed rows, grid row 2 is lignes_[0]. Null stands for a fixed row, a row past the end
// or a title, so callers need only one test. The pointer is good until lignes_ is rebuilt.
const TLigneLettreType* TFicheLettreType::LigneDeGrille(int ligne) const {
  const int i = ligne - ListeLettresType->GetFixedRows();
  if (i < 0 || i >= static_cast<int>(lignes_.size())) return nullptr;
  const TLigneLettreType& a = lignes_[static_cast<std::size_t>(i)];
  return a.EstTitre ? nullptr : &a;
}

// The rank in the list's selection, counted from 1, with titles counted as rows but never
// returned. 0 means the template is not among the rows, for instance because the filter leaves it
// out.
int TFicheLettreType::RangDe(std::uint32_t numero) const {
  for (std::size_t i = 0; i < lignes_.size(); ++i)
    if (!lignes_[i].EstTitre && lignes_[i].Numero == numero) return static_cast<int>(i) + 1;
  return 0;
}

void TFicheLettreType::Remplir() {
  // The selection kept across the rebuild, by template.
  const int premier = ListeLettresType->LigneSelectionnee(1);
  std::uint32_t selection = 0;
  // The rank still refers to the old rows, so the number has to be read before lignes_ is
  // replaced. A selected title keeps its own number, which RangDe will not find.
  if (premier > 0 && premier <= static_cast<int>(lignes_.size()))
    selection = lignes_[static_cast<std::size_t>(premier - 1)].Numero;
  // The combo box may have no item chosen and give a negative index, which is taken as all the
  // templates.
  lignes_ = FicAffLettreType::Lignes(std::max(CBLettreType->ItemIndex(), 0));
  ListeLettresType->ViderSelection();
  ListeLettresType->InitialiserLignes(static_cast<int>(lignes_.size()), 0, 0);
  if (const int r = RangDe(selection)) ListeLettresType->SelectionnerLigne(r);
  ListeLettresType->Invalider();
}

// Calls the selection handler itself, so the letter is shown as part of this call. Rows must have
// been rebuilt before, or a new template would not be found.
void TFicheLettreType::SelectionnerLettreType(std::uint32_t numero) {
  ListeLettresType->ViderSelection();
  if (const int r = RangDe(numero)) ListeLettresType->SelectionnerLigne(r);
  ListeLettresTypeSurSelection();
}

void TFicheLettreType::ListeLettresTypeSurSelection() { AfficherSelection(); }

void TFicheLettreType::AfficherSelection() {
  const bool consultation = WinFichier::EnConsultation();
  const int rang = ListeLettresType->LigneSelectionnee(1);
  if (rang <= 0) {
    PanelTitreLettreType->SetCaption(Traduire("FicAffLettreTypeTitreLettreType"));
    QuitterLettre(false);
    PanelModele->hide();
    PanelFichierAbsent->hide();
    affichee_ = 0;
    Disposer();
    return;
  }
  const TLigneLettreType& ligne = lignes_[static_cast<std::size_t>(rang - 1)];
  // Titles and templates gone from the store leave the display as it is.
  if (ligne.EstTitre || !LT::ExisteLettreType(ligne.Numero)) return;
  const TLettreType& l = *LT::Unite().Vue().Si(ligne.Numero);
  PanelTitreLettreType->SetCaption(TitreAvecRessource(l.Libelle.str(), 1, ""));
  if (!consultation) {
    // A second selection of the template shown arms its deletion.
    TZemOptions o;
    o.Inclure(AvecCreation);
    o.Inclure(AvecModification);
    if (ligne.Numero == affichee_) o.Inclure(AvecSuppression);
    ListeLettresType->SetZemOptions(o);
  }
  // Nothing is loaded again for the template already shown, which keeps the text being edited.
  // Commands that need a reload set affichee_ to 0 beforehand.
  if (ligne.Numero == affichee_) return;
  // The former letter is saved before anything describes the new one: QuitterLettre relies on
  // nomFichier_ and on the editor's present read-only state, which the lines below change.
  QuitterLettre(true);
  affichee_ = ligne.Numero;
  modele_ = l;
  AppliquerLectureSeule(consultation);
  BtnDupliquer->setEnabled(!consultation);
  BtnRecuperer->setEnabled(!consultation);
  if (modele_.FichierPresent) {
    PanelFichierAbsent->hide();
    // Both list buttons are shown for a template with its file. Loading may still fail, and
    // AfficherFichierAbsent then goes back to the single button.
    boutonsDoubles_ = true;
    // Outside consultation, a template marked as not modifiable is still locked unless the service
    // setting opens the default templates.
    if (!modele_.Modifiable && !WinCommandesServices::LettresTypesParDefautModifiables)
      AppliquerLectureSeule(true);
    ChargerLettre();
  } else {
    AfficherFichierAbsent(modele_);
  }
  // The height left to the list and the labels to place depend on the panel and buttons just
  // chosen.
  Disposer();
}

// The frame, insert and letterhead controls stand outside the editor, so they are locked along
// with it one by one.
void TFicheLettreType::AppliquerLectureSeule(bool lectureSeule) {
  Editeur->FixerLectureSeule(lectureSeule);
  SBCadreAdresse->setEnabled(!lectureSeule);
  ZemSBInsererRubrique->setEnabled(!lectureSeule);
  CheckBoxEnteteEtablissement->setEnabled(!lectureSeule);
}

// Rewriting is offered only for a modifiable template outside consultation. Label5 explains that
// button, so the two appear and disappear together.
void TFicheLettreType::AfficherFichierAbsent(const TLettreType& modele) {
  PanelModele->hide();
  boutonsDoubles_ = false;
  const bool reecrire = modele.Modifiable && !WinFichier::EnConsultation();
  BoutonReattribuerLettre->setVisible(reecrire);
  Label5->setVisible(reecrire);
  PanelFichierAbsent->show();
}

void TFicheLettreType::ChargerLettre() {
  // A letter already loaded is left alone, so QuitterLettre has to come before another load.
  if (FicAffLettreType::LettreChargee || affichee_ == 0) return;
  nomFichier_ = modele_.NomDuFichier.str();
  if (!nomFichier_.empty() && lettre_->Charger(nomFichier_)) {
    // Each letter shown at the width of the panel.
    Editeur->ZoomerALaLargeur();
    // Set without notification: the click handler would write the flag back to the letter as if
    // the user had changed it.
    CheckBoxEnteteEtablissement->SetCheckedSansNotification(lettre_->Entete().AvecEntete);
    SBCadreAdresse->setChecked(lettre_->Entete().AvecCadreAdresse);
    BtnPleinEcran->setEnabled(true);
    PanelModele->show();
    FicAffLettreType::LettreChargee = true;
    return;
  }
  // With no file name, QuitterLettre has nothing to save to, so the failed letter is not written.
  nomFichier_.clear();
  // Only the presence flag: the file's loss is no change of the user's.
  if (LT::AllerALaLettreType(affichee_)) {
    LT::Unite().Tampon()->FichierPresent = false;
    Xi::Modifier(LT::Unite().Handle());
  }
  modele_.FichierPresent = false;
  AfficherFichierAbsent(modele_);
}

// Puts away the letter shown. It is written only when asked, loaded, named, changed and editable,
// and the panel and flags are reset in any case. The document and the letter's header stay in
// memory, which BtnDupliquerClick relies on, and affichee_ is left to the caller.
void TFicheLettreType::QuitterLettre(bool enregistrer) {
  if (enregistrer && FicAffLettreType::LettreChargee && !nomFichier_.empty() &&
      lettre_->EstModifie() && !WPRichText1->isReadOnly()) {
    try {
      lettre_->Enregistrer(nomFichier_, 255);
    } catch (const std::exception&) {
      // The former file stays whole; the message was the runtime's.
    }
  }
  BtnPleinEcran->setEnabled(false);
  PanelModele->hide();
  boutonsDoubles_ = false;
  FicAffLettreType::LettreChargee = false;
}

// --- What the list does to the templates --------------------------------------------

bool TFicheLettreType::CreerLettreType(std::string_view saisi) {
  if (WinFichier::EnConsultation()) return false;
  // The label is cleaned before anything is asked, so an entry made only of forbidden characters
  // ends here without a menu.
  const std::string libelle = FicAffLettreType::LibelleNettoye(saisi);
  if (libelle.empty()) return false;
  const std::vector<TAffichageSelectionTypeCourrier> lignes =
      FicAffLettreType::ChoixCategories(std::max(CBLettreType->ItemIndex(), 0));
  TAffichageSelectionTypeCourrier choix;
  bool choisi = false;
  // A service, when set, takes the place of the menu and says by its result whether a choice was
  // made.
  if (FicAffLettreType::Services.ChoisirCategorie) {
    choisi = FicAffLettreType::Services.ChoisirCategorie(lignes, choix);
  } else {
    QMenu menu;
    menu.setTitle(VersQString(Traduire("FicAffLettreTypeCategorie")));
    for (std::size_t i = 0; i < lignes.size(); ++i) {
      const TAffichageSelectionTypeCourrier& c = lignes[i];
      QAction* a = menu.addAction(VersQString(
          c.EstTitre ? WinCourrierStructure::TexteCourtDestinataire(c.TypeDestinataire)
                     : WinCourrierStructure::TexteCategorie(c.Categorie)));
      // The action carries its index in the list of choices, which is how the one picked is found
      // again below.
      a->setData(static_cast<int>(i));
      if (c.EstTitre) {
        QFont f = a->font();
        f.setBold(true);
        a->setFont(f);
        a->setEnabled(false);
      }
    }
    if (const QAction* a = menu.exec(QCursor::pos())) {
      choix = lignes[static_cast<std::size_t>(a->data().toInt())];
      choisi = true;
    }
  }
  // The menu's titles are disabled, but a service could return one, so a title is refused here
  // too.
  if (!choisi || choix.EstTitre) return false;
  // EcrireLettreNeuve clears the document shown in the editor, so the letter being edited must be
  // saved first.
  QuitterLettre(true);
  const TDateTime maintenant = Now();
  // Counted before the record is created: the first template of a kind and category becomes its
  // default.
  const bool defaut =
      LT::NombreDeLettresTypeDuGenre(choix.TypeDestinataire, choix.Categorie) == 0;
  if (!LT::CreerLettreType(libelle, choix.Categorie, choix.TypeDestinataire, ".COU", maintenant,
                           false, true, defaut)) {
    RefuserLibelle();
    return false;
  }
  // Number and record are copied at once, while the new template is still the current one: later
  // calls may move the store.
  const std::uint32_t numero = LT::Unite().NumeroCourant();
  const TLettreType cree = *LT::Unite().Tampon();
  std::string nom = ".COU";
  const bool ecrit = FicAffLettreType::EcrireLettreNeuve(*lettre_, cree, nom);
  // A template is not kept without its file. If the writing or the naming fails, the file is
  // removed when it was written, then the record, and the list is filled again.
  if (!ecrit || !NommerFichier(numero, nom)) {
    if (ecrit) WinCourrier::SupprimerFichierCourrier(nom);
    if (LT::AllerALaLettreType(numero)) LT::SupprimerLettreType();
    InformerModele("FicAffLettreTypePbCreation");
    Actualiser(0);
    return false;
  }
  WinFichier::SignalerBaseModifiee();
  // With affichee_ at 0, selecting the new template loads its letter from the file just written.
  affichee_ = 0;
  Remplir();
  SelectionnerLettreType(numero);
  return true;
}

// Changes the label in the record, then in the letter's header and file name. A label that is
// unchanged after cleaning counts as done and touches nothing.
bool TFicheLettreType::RenommerLettreType(std::uint32_t numero, std::string_view saisi) {
  if (WinFichier::EnConsultation() || !LT::AllerALaLettreType(numero)) return false;
  const std::string libelle = FicAffLettreType::LibelleNettoye(saisi);
  if (libelle.empty()) return false;
  if (libelle == LT::Unite().Tampon()->Libelle.str()) return true;
  // The letter shown is saved under its former name before it is renamed.
  if (numero == affichee_) QuitterLettre(true);
  if (!LT::AllerALaLettreType(numero) || !LT::ModifierLibelleLettreTypeCourante(libelle)) {
    RefuserLibelle();
    // The letter was put away above, so it must be loaded again even though its template did not
    // change.
    if (numero == affichee_) affichee_ = 0;
    Actualiser(0);
    return false;
  }
  // The letter takes the label and a file named after it.
  TWinCourrier lettre;
  // Read into a separate letter, so the editor's document is not disturbed. If it cannot be
  // loaded, the record has its new label and the file name stays as it was.
  if (lettre.Charger(LT::Unite().Tampon()->NomDuFichier.str())) {
    lettre.Entete().Libelle = libelle;
    std::string nouveau;
    TWinCourrier::NouveauNomDeFichier(WinCourrierStructure::GenerateurModele, 0, nouveau, libelle);
    if (LT::AllerALaLettreType(numero) && LT::ModifierNomDuFichierLettreTypeCourante(nouveau)) {
      try {
        lettre.Enregistrer(nouveau, 255);
      } catch (const std::exception&) {
        // The file keeps its former header under its new name.
      }
    }
  }
  WinFichier::SignalerBaseModifiee();
  // Forces a reload: nomFichier_ still holds the name the letter had before, and the next save
  // would go there.
  if (numero == affichee_) affichee_ = 0;
  Actualiser(0);
  return true;
}

// Gives a template the default mark for its kind and category. One that already has it returns
// false and nothing changes.
bool TFicheLettreType::RendreDefaut(std::uint32_t numero) {
  if (WinFichier::EnConsultation() || !LT::AllerALaLettreType(numero)) return false;
  const TLettreType l = *LT::Unite().Tampon();
  if (l.EstDefaut) return false;
  // The mark is taken from the others first, so that two templates of one kind and category do not
  // hold it together. That pass may move the current record, hence the new positioning before the
  // mark is set.
  LT::RetirerDefautLettresType(l.TypeDestinataire, l.Categorie);
  const bool fait = LT::AllerALaLettreType(numero) && LT::ModifierEstDefautLettreTypeCourante(true);
  Actualiser(0);
  return fait;
}

void TFicheLettreType::BtnSupprimerClick() {
  if (WinFichier::EnConsultation() || ListeLettresType->NombreLignesSelectionnees() != 1) return;
  const int rang = ListeLettresType->LigneSelectionnee(1);
  // From a rank counted from 1 to a grid row: with two fixed rows, rank 1 is row 2.
  const TLigneLettreType* a = LigneDeGrille(rang - 1 + ListeLettresType->GetFixedRows());
  if (!a || !LT::ExisteLettreType(a->Numero)) return;
  // Only the number is kept from here on. The pointer into lignes_ is not used once the question
  // has been put to the user.
  const std::uint32_t numero = a->Numero;
  TBoutonsMessage ouiNon;
  ouiNon.Inclure(mdbYes);
  ouiNon.Inclure(mdbNo);
  const std::string texte = Traduire("FicAffLettreTypeSupprimerLettreType") + " \"" +
                            LT::Unite().Vue().Si(numero)->Libelle.str() + "\" ?";
  if (VclDialogue::AfficherMessage(true, texte, "", gmConfirmation, ouiNon) != mrYes) return;
  // The letter is about to be deleted, so its changes are dropped and not written.
  if (numero == affichee_) QuitterLettre(false);
  if (!LT::AllerALaLettreType(numero) || !LT::SupprimerLettreType()) return;
  ListeLettresType->ViderSelection();
  affichee_ = 0;
  Actualiser(0);
}

void TFicheLettreType::BtnDupliquerClick() {
  if (WinFichier::EnConsultation() || affichee_ == 0 || !LT::ExisteLettreType(affichee_)) return;
  // The letter as the user left it is the one copied.
  const bool charge = FicAffLettreType::LettreChargee;
  // Saves the letter and lowers LettreChargee, which is why that flag was read first. The text
  // itself stays in lettre_ and is used for the copy below.
  QuitterLettre(true);
  const TLettreType source = *LT::Unite().Vue().Si(affichee_);
  // The label is sought among modifiable templates, since the copy is modifiable even when its
  // source is not.
  const std::string libelle =
      FicAffLettreType::LibelleDuplication(source.Libelle.str(), source.TypeDestinataire, true);
  const TDateTime maintenant = Now();
  if (!LT::CreerLettreType(libelle, source.Categorie, source.TypeDestinataire, "", maintenant,
                           false, true, false)) {
    RefuserLibelle();
    Actualiser(0);
    return;
  }
  const std::uint32_t numero = LT::Unite().NumeroCourant();
  TWinCourrier copie;
  bool ecrit = false;
  std::string nom = ".COU";
  // A letter that was on screen is copied from memory. Otherwise the source's file is read into a
  // letter of its own.
  if (charge || copie.Charger(source.NomDuFichier.str())) {
    TWinCourrier& lettre = charge ? *lettre_ : copie;
    // The header must describe the new template and not the source. When this is the editor's own
    // letter, its header is replaced again as soon as the copy is selected and loaded.
    lettre.Entete().Libelle = libelle;
    lettre.Entete().Modifiable = true;
    lettre.Entete().DateCreation = maintenant;
    try {
      ecrit = lettre.Enregistrer(nom, 255);
    } catch (const std::exception&) {
      ecrit = false;
    }
  }
  if (ecrit) NommerFichier(numero, nom);
  WinFichier::SignalerBaseModifiee();
  affichee_ = 0;
  Remplir();
  SelectionnerLettreType(numero);
}

void TFicheLettreType::BtnRecupererClick() {
  if (WinFichier::EnConsultation()) return;
  const std::string dossier = LT::DossierLettresTypes();
  const std::string filtre = Traduire("FicAffLettreTypeFichiers") + ".COU" + ")|*" + ".COU";
  std::vector<std::string> fichiers;
  if (FicAffLettreType::Services.ChoisirFichiers) {
    fichiers = FicAffLettreType::Services.ChoisirFichiers(dossier, filtre);
  } else {
    // Qt's filter is the part before the bar.
    const std::string qt = filtre.substr(0, filtre.find('|'));
    QFileDialog dialogue(this, QString(), VersQString(dossier), VersQString(qt));
    dialogue.setFileMode(QFileDialog::ExistingFiles);
    dialogue.setOption(QFileDialog::ReadOnly, false);
    if (dialogue.exec() == QDialog::Accepted)
      for (const QString& f : dialogue.selectedFiles()) fichiers.push_back(DepuisQString(f));
  }
  if (fichiers.empty()) return;
  // The letter is saved before files are taken in, and affichee_ is reset afterwards, so that the
  // display reads again whatever the recovery changed.
  QuitterLettre(true);
  int recuperes = 0;
  // Only the files accepted are counted, and the message depends on that count: a number, or a
  // sentence saying that none was recovered.
  for (const std::string& f : fichiers)
    if (WinCourrier::RecupererFichierLettreType(f)) ++recuperes;
  TBoutonsMessage ok;
  ok.Inclure(mdbOk);
  VclDialogue::AfficherMessage(
      true,
      recuperes > 0 ? Traduire("FicaffLettreTypeNombreDeFichierRecupere") + " " +
                          std::to_string(recuperes)
                    : Traduire("FicaffLettreTypePasDeFichierRecupere"),
      "", gmInformation, ok);
  affichee_ = 0;
  Actualiser(0);
}

void TFicheLettreType::BoutonReattribuerLettreClick() {
  if (WinFichier::EnConsultation() || affichee_ == 0 || !LT::ExisteLettreType(affichee_)) return;
  TLettreType modele = *LT::Unite().Vue().Si(affichee_);
  if (!modele.Modifiable) return;
  // One new date for both sides: it goes into the letter's header here and into the record once
  // the file is written.
  modele.DateCreation = Now();
  std::string nom = ".COU";
  if (!FicAffLettreType::EcrireLettreNeuve(*lettre_, modele, nom)) {
    InformerModele("FicAffLettreTypePbCreation");
    return;
  }
  // The record is changed only after the file exists, so a failed write leaves the template as it
  // was.
  if (!LT::AllerALaLettreType(affichee_)) return;
  TLettreType& l = *LT::Unite().Tampon();
  l.Modifiable = true;
  l.NomDuFichier = nom;
  l.DateCreation = modele.DateCreation;
  l.FichierPresent = true;
  Xi::Modifier(LT::Unite().Handle());
  WinFichier::SignalerBaseModifiee();
  // Kept aside because affichee_ is cleared to force the load, and the same template is then
  // selected again.
  const std::uint32_t numero = affichee_;
  affichee_ = 0;
  Remplir();
  SelectionnerLettreType(numero);
}

// --- The editor's commands ----------------------------------------------------------

void TFicheLettreType::ZemSBInsererRubriqueClick() {
  if (WPRichText1->isReadOnly()) return;
  // Rebuilt at each click, because the fields offered depend on the kind and category of the
  // letter now in the editor.
  PopupMenuInsererRubrique->clear();
  const TEnteteCourrier& e = lettre_->Entete();
  rubriques_->Configurer(e.TypeDestinataire, e.Categorie, 0);
  // Submenus by label. One is created either by its own entry or by the first entry placed in it,
  // whichever comes first, and is then shared.
  std::map<std::string, QMenu*> sousMenus;
  for (const TEntreeMenuRubrique& entree : rubriques_->RemplirMenu()) {
    QMenu* dans = PopupMenuInsererRubrique;
    if (!entree.DansSousMenu.empty()) {
      // A reference into the map: the pointer is null the first time the label is met, and
      // assigning it records the new submenu for the entries that follow.
      QMenu*& s = sousMenus[entree.DansSousMenu];
      if (!s) {
        s = PopupMenuInsererRubrique->addMenu(VersQString(entree.DansSousMenu));
        XeMenus::Habiller(s);
      }
      dans = s;
    }
    switch (entree.Genre) {
      case TEntreeMenuRubrique::Titre: {
        QAction* a = dans->addAction(VersQString(entree.Libelle));
        QFont f = a->font();
        f.setBold(true);
        a->setFont(f);
        a->setEnabled(false);
        break;
      }
      case TEntreeMenuRubrique::SousMenu:
        // Created only if an earlier entry has not already done so, otherwise the menu would show
        // the same submenu twice.
        if (!sousMenus[entree.Libelle]) {
          sousMenus[entree.Libelle] = dans->addMenu(VersQString(entree.Libelle));
          XeMenus::Habiller(sousMenus[entree.Libelle]);
        }
        break;
      case TEntreeMenuRubrique::Separateur:
        dans->addSeparator();
        break;
      case TEntreeMenuRubrique::Rubrique: {
        const TRubriqueItem* item = entree.Item;
        QAction* a = dans->addAction(VersQString(entree.Libelle));
        // The action runs after this method has returned, so it captures the item's pointer and
        // not the entry, which belongs to the loop.
        connect(a, &QAction::triggered, this, [this, item] {
          if (item) InsererRubrique(*item);
        });
        break;
      }
    }
  }
  // popup returns at once, unlike exec, and the field is inserted later by the action. The menu
  // opens under the button's lower left corner.
  PopupMenuInsererRubrique->popup(
      ZemSBInsererRubrique->mapToGlobal(QPoint(0, ZemSBInsererRubrique->height())));
}

// An address block is built by the letter and needs the page laid out again, while a simple field
// is just its tag typed at the cursor. The document is then marked as changed, and the focus
// returns to the text so that typing can go on.
void TFicheLettreType::InsererRubrique(const TRubriqueItem& rubrique) {
  if (WPRichText1->isReadOnly()) return;
  if (rubrique.BlocAdresse) {
    lettre_->InsererBlocAdresse(rubrique.Groupe.BalisesAdresse());
    MettreEnPage();
  } else {
    WPRichText1->textCursor().insertText(VersQString(rubrique.Balise()));
  }
  WPRichText1->document()->setModified(true);
  WPRichText1->viewport()->update();
  WPRichText1->setFocus();
}

void TFicheLettreType::LancerLeCorrecteur() {
  // The correction service is passed as it stands, empty when nobody has set it.
  XeEditeurCourrier::VerifierOrthographe(*WPRichText1, FicAffLettreType::Services.Corriger);
}

void TFicheLettreType::SBCadreAdresseClick() {
  // The button has already changed state when the click arrives, so isChecked gives the new value.
  // The frame is painted over the page and not written in the text, hence the repaint.
  lettre_->FixerAvecCadreAdresse(SBCadreAdresse->isChecked());
  WPRichText1->viewport()->update();
}

void TFicheLettreType::CheckBoxEnteteEtablissementClick() {
  lettre_->FixerAvecEntete(CheckBoxEnteteEtablissement->Checked());
  WPRichText1->viewport()->update();
}

// The letter takes the whole width inside the display, with no separate window. The hint names
// what the next click will do.
void TFicheLettreType::BtnPleinEcranClick() {
  pleinEcran_ = !pleinEcran_;
  PanelListeLettreType->setVisible(!pleinEcran_);
  BtnPleinEcran->setToolTip(VersQString(
      Traduire(pleinEcran_ ? "FicAffLettreTypeMiseEnPageCourrier" : "FicAffLettreTypeRedaction")));
  Disposer();
}

// Places all the controls by hand from the size of PanelLettreType. It must be called after a
// change of size, of pleinEcran_, of boutonsDoubles_ or of the labels shown. The lower bounds of 0
// keep a very small panel from giving negative sizes.
void TFicheLettreType::Disposer() {
  const int l = PanelLettreType->width(), h = PanelLettreType->height();
  // The list takes the width it needs, at least 260 and at most the panel's: a need of 200 gives
  // 260, and a panel of 220 gives 220.
  const int largeurListe = pleinEcran_ ? 0 : std::min(std::max(ListeLettresType->LargeurNecessaire(), 260), l);
  PanelListeLettreType->setGeometry(0, 0, largeurListe, h);
  PanelTitreListe->setGeometry(0, 0, largeurListe, 20);
  PanelCBLettreType->setGeometry(0, 22, largeurListe, 24);
  CBLettreType->setGeometry(2, 0, std::max(largeurListe - 4, 0), 22);
  // One slot of 28 pixels for each button shown. At a height of 600 the list gets 600 - 48 - 56 =
  // 496 with two buttons and 524 with one.
  const int boutons = boutonsDoubles_ ? 56 : 28;
  ListeLettresType->setGeometry(0, 48, largeurListe, std::max(h - 48 - boutons, 0));
  PanelBoutons->setGeometry(0, std::max(h - boutons, 0), largeurListe, boutons);
  BtnRecuperer->setGeometry(2, 2, std::max(largeurListe - 4, 0), 24);
  BtnDupliquer->setGeometry(2, 30, std::max(largeurListe - 4, 0), 24);
  BtnDupliquer->setVisible(boutonsDoubles_);
  // A gap of 6 pixels separates the list from the letter, except in full width. A list of 394 in a
  // panel of 1000 puts the letter at 400, 600 wide.
  const int x = largeurListe + (pleinEcran_ ? 0 : 6), le = std::max(l - x, 0);
  PanelSeparation->setGeometry(x, 0, le, h);
  PanelTitreLettreType->setGeometry(0, 0, le, 20);
  BtnPleinEcran->setGeometry(std::max(le - 22, 0), 1, 20, 18);
  PanelFondModele->setGeometry(0, 22, le, std::max(h - 22, 0));
  const int hf = std::max(h - 22, 0);
  PanelModele->setGeometry(0, 0, le, hf);
  PanelFichierAbsent->setGeometry(0, 0, le, hf);
  int y = 0;
  ZemSBInsererRubrique->move(2, y);
  // The row is measured from the insert button, whose width varies with the language: at 80 wide,
  // the frame button is at 86, the letterhead box at 116 and the spelling button at 340.
  SBCadreAdresse->setGeometry(ZemSBInsererRubrique->width() + 6, y, 24, 22);
  CheckBoxEnteteEtablissement->setGeometry(ZemSBInsererRubrique->width() + 36, y, 220, 22);
  FlatABC->setGeometry(ZemSBInsererRubrique->width() + 260, y, 40, 22);
  y += 26;
  Editeur->setGeometry(0, y, le, std::max(hf - y, 0));
  int yl = 10;
  for (QLabel* e : {Label1, Label2, Label3, Label3bis, Label4, Label5}) {
    // isVisibleTo ignores whether the panel itself is shown, so the labels are placed correctly
    // while it is still hidden. A label hidden on purpose takes no room: with all six, the button
    // below them is at 10 + 6 x 44 = 274.
    if (!e->isVisibleTo(PanelFichierAbsent)) continue;
    e->setGeometry(10, yl, std::max(le - 20, 0), 40);
    yl += 44;
  }
  BoutonReattribuerLettre->setGeometry(10, yl, 200, 26);
}

}  // namespace zem
