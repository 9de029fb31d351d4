/*
 * Walks the user through a GEP export: a modal window of numbered steps checks the base, shows
 * what would not pass, shortens names, asks for a folder and writes the files. AffichePanel enters
 * a step and may run its check, which either moves on to a later step or stops and sets action_,
 * the code BtnSuivantClick acts on. Checks leave their findings in coursACorriger_, paires_ or the
 * collector of DBFDeVIZ, which feed the extractions and the grid. The run flags and code tables of
 * DBFDeVIZ are global: the constructor sets them up and FormClose must undo them.
 */
#include "exchange/gep/export/ecrans/FicEtGep.h"

#include <unistd.h>

#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinApplicationZem.h"
#include "exchange/gep/export/DBFDeVIZ.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/GEPdeDBF.h"
#include "exchange/gep/screens/VizDeGEP.h"
#include "exchange/gep/screens/WinGEP.h"
#include "exchange/gep/tables/WinConstanteGEP.h"
#include "exchange/text/WinExpor.h"
#include "framework/DateHeure.h"
#include "framework/FIO.h"
#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinAffDomaine.h"
#include "model/relations/WinCompactageCours.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Etape.h"
#include "ui/courses/WinAffCours.h"
#include "ui/grids/extraction/WinExtra.h"
#include "ui/menu/FicMenus.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/skin/ElementsAssistant.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinGauge.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace fs = std::filesystem;
namespace RC = WinRelationCoursRessource;

// The texts are looked up by key through Traduire once Initialiser has registered them. Many are
// halves of a sentence that the code joins around the name from Source, so spacing and punctuation
// belong to the joins: the text that follows "Pour le transfert vers" opens with a comma because
// DefinirMode adds no space before it.
const Traduction::TTexte Textes[] = {
    {"FicEtGepPlusFacileAvecZem", "- Assistant de transfert de l'emploi du temps"},
    {"FicEtGepProcedureTransfertVers", "La procédure de transfert vers"},
    {"FicEtGepAssistantPeutModifier", "impose des règles aux cours : cet assistant peut modifier votre base"},
    {"FicEtGepCoursSimplesPourEtreTransferables", "pour que ses cours soient assez simples pour être transférables."},
    {"FicEtGepVousPourrezEtreAmeneCasEcheantSupprimerDeBase",
     "Vous pourrez être amené, le cas échéant, à supprimer de votre base"},
    {"FicEtGepCoursHEnsQuiNeDoiventPasEtreTransferesDans",
     "les cours hors enseignement qui ne doivent pas être transférés dans"},
    {"FicEtGepPourLeTransfertVers", "Pour le transfert vers"},
    {"FicEtGepUtilisezVotreCopieDeBase", ", travaillez sur une copie de votre base."},
    {"FicEtGepSuivant", "Suivant"},
    {"FicEtGepRetour", "Retour"},
    {"FicEtGepFermer", "Fermer"},
    {"FicEtGepTerminer", "Terminer"},
    {"FicEtGepInterrompreExportVers", "Interrompre l'export vers"},
    {"FicEtGepVotreBaseComporte", "Votre base comporte"},
    {"FicEtGepCoursNonTransferablesDans", "cours non transférables dans"},
    {"FicEtGepExtraireCoursNonTransferables", "Extraire les cours non transférables"},
    {"FicEtGepCoursSansAlternanceDOncNonTransferablesDans", "cours sans alternance, donc non transférables dans"},
    {"FicEtGepExtraireCoursNonTransferablesAlternances", "Extraire les cours sans alternance"},
    {"FicEtGepExtraireToutesDonneesNonConformes", "Extraire toutes les données non conformes"},
    {"FicEtGepControleEnCours", "Contrôle en cours ..."},
    {"FicEtGepControleTermine", "Contrôle terminé"},
    {"FicEtGepCoursNonConformesAuxMEF", "cours dont la matière n'est pas conforme au MEF de leurs classes"},
    {"FicEtGepExtraireCoursNonConformes", "Extraire les cours non conformes"},
    {"FicEtGepNBNomsGroupesModifies", "Nombre de noms de groupes modifiés :"},
    {"FicEtGepNBNomsSallesModifies", "Nombre de noms de salles modifiés :"},
    {"FicEtGepEtape5VerifNomsSalles", "Vérification des noms de salles"},
    {"FicEtGepAccepteQueNomsDeSallesDe", "n'accepte que des noms de salles de"},
    {"FicEtGepCaracteresMax", "caractères au maximum."},
    {"FicEtGepVerifTousLesNomsDesSalles", "L'assistant vérifie tous les noms des salles."},
    {"FicEtGepAfficherSallesModifiees", "Afficher les salles modifiées"},
    {"FicEtGepAfficherGroupesModifies", "Afficher les groupes modifiés"},
    {"FicEtGepNomsGroupesDeZem", "Noms des groupes dans ZEM"},
    {"FicEtGepNomsSallesDeZem", "Noms des salles dans ZEM"},
    {"FicEtGepNomsRenvoyesDans", "Noms renvoyés dans"},
    {"FicEtGepEtape4VerifNomsSalles", "Vérification des noms de salles"},
    {"FicEtGepListeNomsSallesModifiees", "Liste des noms de salles modifiés"},
    {"FicEtGepSurMemeMachine", "est installé sur cette machine"},
    {"FicEtGepMaisSureUnAutreDisque", "est installé sur cette machine, mais sur un autre disque"},
    {"FicEtGepEcrireLesFichiersDBF", "Ecrire les fichiers DBF"},
    {"FicEtGepCheminInvalide", "Le dossier choisi n'existe pas ou ne peut pas être écrit."},
    {"FicEtGepFichiersEcritsDans", "Les fichiers ont été écrits dans le dossier :"},
    {"FicEtGepEchecEcriture", "L'export a échoué : aucun fichier n'a été écrit dans le dossier :"},
    {"FicEtGepModifierNombreSemaines", "Modifier le nombre de semaines"},
    {"FicEtGepTitre0A", "Avant de commencer"},
    {"FicEtGepTitre1A", "Le nombre de semaines de l'année défini dans ZEM ne correspond pas à celui de GEP."},
    {"FicEtGepTitre2A", "Recherche des cours non transférables ..."},
    {"FicEtGepTitre2C", "Recherche des cours sans alternance ..."},
    {"FicEtGepTitre3A", "Les fichiers GEP de l'établissement ont été importés le"},
    {"FicEtGepTitre4A", "Contrôle de conformité des matières, professeurs et classes"},
    {"FicEtGepTitre6A", "Vérification des noms de groupes"},
    {"FicEtGepTitre7A", "Où se trouve GEP ?"},
    {"FicEtGepTitre8", "Choisissez le dossier où écrire les fichiers :"},
    {"FicEtGepRadioMachine", "GEP est installé sur cette machine"},
    {"FicEtGepRadioAutreDisque", "GEP est installé sur cette machine, sur un autre disque"},
    {"FicEtGepRadioReseau", "GEP est installé sur le réseau"},
    {"FicEtGepRadioPasAccessible", "GEP n'est pas accessible depuis cette machine (support amovible)"},
    {"FicEtGepRenommerOui", "Donner aux groupes les noms renvoyés"},
    {"FicEtGepRenommerNon", "Garder les noms des groupes"},
    {"FicEtGepRenommerQuestion", "Voulez-vous renommer les groupes dans votre base ?"},
    {"FicEtGepMatieres", "Matières"},
    {"FicEtGepProfesseurs", "Professeurs"},
    {"FicEtGepClasses", "Classes"},
    {"FicEtGepNonConformes", "non conformes"},
    {"FicEtGepDansVotreCas", "dans votre cas)"},
    {"FicEtGepLabel135", "ZEM va écrire 6 fichiers Y*.DBF pour le transfert vers GEP :"},
    {"FicEtGepLabel135Niveau7", "ZEM va écrire 8 fichiers Y*.DBF pour le transfert vers GEP :"},
    {"FicEtGepLabel28", "Y_GRO.DBF, Y_GPD.DBF, Y_ALT.DBF, Y_MEN.DBF, Y_COU.DBF,"},
    {"FicEtGepLabel31", "Y_SAL.DBF."},
    {"FicEtGepLabel31Niveau7", "Y_SAL.DBF, Y_PPD.DBF, Y_VSD.DBF."},
    {"FicEtGepEtapeSemaines", "Nombre de semaines"},
    {"FicEtGepEtapeCours", "Cours transférables"},
    {"FicEtGepEtapeDate", "Date des fichiers"},
    {"FicEtGepEtapeConformite", "Conformité des données"},
    {"FicEtGepEtapeMEF", "Conformité aux MEF"},
    {"FicEtGepEtapeNoms", "Noms des groupes et des salles"},
    {"FicEtGepEtapeOu", "Emplacement de GEP"},
    {"FicEtGepEtapeDossier", "Dossier des fichiers"},
    {"FicEtGepEtapeFin", "Fin"},
    {"FicMenusVotreBasePasTransferable",
     "Votre base n'est pas transférable : GEP n'accepte pas plus de deux places par heure."},
    {"FicMenusLesDonneesDe", "Les données de"},
    {"FicMenusNeSontPasImporteesOuNonConformes", "ne sont pas importées ou ne sont pas conformes."},
    {"FicMenusVousDevezEtablirLesCorrespondancesAvec", "Vous devez établir les correspondances avec"},
    {"FicMenusAvantDeProcederALExport", "avant de procéder à l'export."},
};

// The level the step index shows for each step.
constexpr int Niveaux[18] = {0, 1, 2, 2, 2, 2, 3, 4, 4, 5, 6, 6, 6, 7, 8, 8, 8, 9};

// The panels of the steps, by step (none for steps 3 and 5).
constexpr const char* PanneauxEtapes[18] = {"_0A", "_1A", "_2A", nullptr, "_2C", nullptr, "_3A", "_4A", "_4B",
                                            "_5A", "_6A", "_6B", "_6C", "_7A", "_8A", "_8B", "_8C", "_9A"};

std::string Source() { return GEPStruc::NomSourceGEP(); }

using ElementsAssistant::Etiquette;
using ElementsAssistant::Jauge;

void Informer(const std::string& texte) {
  VclDialogue::AfficherMessage(true, texte, "", gmInformation, BoutonsDeValeur(1u << mdbOk));
}

// Null when no application exists yet or when it is of another class; each caller tests the result
// before using it.
TApplicationZem* Application() {
  return TApplicationCorvane::Existe() ? dynamic_cast<TApplicationZem*>(TApplicationCorvane::Instance()) : nullptr;
}

void AfficherGroupeDeTravail(const char* groupe, const char* onglet, const char* affichage) {
  if (TApplicationZem* a = Application(); a && a->GroupesDeTravail()) a->AfficherAffichage(groupe, onglet, 0, affichage);
}

// An empty path is refused outright, and the error_code form of is_directory makes an unreadable
// or missing path answer false where the other form would throw.
bool EstDossier(const std::string& d) {
  std::error_code e;
  return !d.empty() && fs::is_directory(FIO::VersChemin(d), e);
}

// The last two digits of the year the school year starts in.
std::string DeuxChiffresAnnee() {
  int annee = 0, mois = 0, jour = 0;
  DecodeDate(WinPreference::InfosBaseCourante().DateDebutAnnee, annee, mois, jour);
  // The second modulo brings a negative remainder back into 0 to 99; a one-digit result then gets
  // a leading zero, so 2024 gives "24" and 2009 gives "09".
  const int yy = ((annee % 100) + 100) % 100;
  return (yy < 10 ? "0" : "") + std::to_string(yy);
}

}  // namespace

// ---- Creation ---------------------------------------------------------------

QWidget* TEtapeGep::NouveauPanneau(const char* nom) {
  // Each panel is born inside the hidden TabbedNotebook1 and recorded in panneaux_ under its name.
  // That name must match the one in PanneauxEtapes or in a MontrerPanneau call, since an unknown
  // name shows nothing. The layout given here is the one the later addWidget calls rely on.
  auto* p = new QWidget(TabbedNotebook1);
  p->setObjectName(VersQString(nom));
  auto* l = new QVBoxLayout(p);
  l->setContentsMargins(8, 8, 8, 8);
  panneaux_[nom] = p;
  return p;
}

TEtapeGep::TEtapeGep(QWidget* owner) : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("EtapeGep"));
  SetXeSkinData(Habillage(1));
  QWidget* c = Client();
  auto* principal = new QHBoxLayout(c);
  Etape1 = new TEtape(c);
  Etape1->setObjectName(QStringLiteral("Etape1"));
  Etape1->setFixedWidth(190);
  Etape1->DefinirEtapes({Traduire("FicEtGepEtapeSemaines"), Traduire("FicEtGepEtapeCours"),
                         Traduire("FicEtGepEtapeDate"), Traduire("FicEtGepEtapeConformite"),
                         Traduire("FicEtGepEtapeMEF"), Traduire("FicEtGepEtapeNoms"), Traduire("FicEtGepEtapeOu"),
                         Traduire("FicEtGepEtapeDossier"), Traduire("FicEtGepEtapeFin")});
  principal->addWidget(Etape1);
  auto* droite = new QVBoxLayout();
  principal->addLayout(droite, 1);
  Panel1 = new QWidget(c);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  new QVBoxLayout(Panel1);
  droite->addWidget(Panel1, 1);
  TabbedNotebook1 = new QWidget(c);
  TabbedNotebook1->setObjectName(QStringLiteral("TabbedNotebook1"));
  TabbedNotebook1->hide();
  auto* boutons = new QHBoxLayout();
  boutons->addStretch(1);
  droite->addLayout(boutons);
  BtnRetour = new TXebsSkinButton(c);
  BtnRetour->setObjectName(QStringLiteral("BtnRetour"));
  Fermer = new TXebsSkinButton(c);
  Fermer->setObjectName(QStringLiteral("Fermer"));
  Fermer->ModalResult = mrCancel;
  Fermer->Cancel = true;
  BtnSuivant = new TXebsSkinButton(c);
  BtnSuivant->setObjectName(QStringLiteral("BtnSuivant"));
  for (TXebsSkinButton* b : {BtnRetour, Fermer, BtnSuivant}) boutons->addWidget(b);
  connect(BtnSuivant, &QPushButton::clicked, this, [this] { BtnSuivantClick(); });
  connect(BtnRetour, &QPushButton::clicked, this, [this] { BtnRetourClick(); });

  // Step 0: the warning.
  QWidget* p = NouveauPanneau("_0A");
  Etiquette(p, "Label0A01", Traduire("FicEtGepTitre0A"));
  Label0A02 = Etiquette(p, "Label0A02");
  Label0A03 = Etiquette(p, "Label0A03");
  Label0A04 = Etiquette(p, "Label0A04");
  // Step 1: the weeks.
  p = NouveauPanneau("_1A");
  Etiquette(p, "Label1A01", Traduire("FicEtGepTitre1A"));
  Label107 = Etiquette(p, "Label107");
  // Step 2: the courses GEP cannot take.
  p = NouveauPanneau("_2A");
  Etiquette(p, "Label2A01", Traduire("FicEtGepTitre2A"));
  ControleCoursComplexes1A = Jauge(p, "ControleCoursComplexes1A");
  // _2B and _2D are absent from PanneauxEtapes: the checks of steps 2 and 4 show them through
  // MontrerPanneau when they find courses, while etape_ keeps its value.
  p = NouveauPanneau("_2B");
  CoursNonTransferables = Etiquette(p, "CoursNonTransferables");
  p = NouveauPanneau("_2C");
  Etiquette(p, "Label2C01", Traduire("FicEtGepTitre2C"));
  ControleCoursSansAlternance1C = Jauge(p, "ControleCoursSansAlternance1C");
  p = NouveauPanneau("_2D");
  CoursSansAlternance = Etiquette(p, "CoursSansAlternance");
  // Step 6: the date of the GEP files.
  p = NouveauPanneau("_3A");
  Etiquette(p, "Label3A01", Traduire("FicEtGepTitre3A"));
  DatedeGep = Etiquette(p, "DatedeGep");
  // Step 7: the conformity of subjects, teachers and classes.
  const auto compteurs = [](QWidget* parent, const char* suffixe, QLabel*& nbMat, QLabel*& editMat, QLabel*& nbPro,
                            QLabel*& editPro, QLabel*& nbCla, QLabel*& editCla) {
    // Makes one row: title, total and count of failures. Object names are put together from the
    // parts, so the suffix keeps both panels apart: with "1" the subjects' row gives
    // "TitreNbMatNonConf1", "NbMatNonConf1" and "EditMatNonConf1".
    const auto ligne = [&](const char* titre, const char* nb, const char* edit, QLabel*& n, QLabel*& e) {
      Etiquette(parent, (std::string("Titre") + nb + suffixe).c_str(), Traduire(titre));
      n = Etiquette(parent, (std::string(nb) + suffixe).c_str());
      e = Etiquette(parent, (std::string(edit) + suffixe).c_str());
    };
    ligne("FicEtGepMatieres", "NbMatNonConf", "EditMatNonConf", nbMat, editMat);
    ligne("FicEtGepProfesseurs", "NbProNonConf", "EditProNonConf", nbPro, editPro);
    ligne("FicEtGepClasses", "NbClaNonConf", "EditClaNonConf", nbCla, editCla);
  };
  p = NouveauPanneau("_4A");
  Etiquette(p, "Label4A01", Traduire("FicEtGepTitre4A"));
  compteurs(p, "", NbMatNonConf, EditMatNonConf, NbProNonConf, EditProNonConf, NbClaNonConf, EditClaNonConf);
  ControleMat = Jauge(p, "ControleMat");
  ControleProfesseur = Jauge(p, "ControleProfesseur");
  ControleCla = Jauge(p, "ControleCla");
  p = NouveauPanneau("_4B");
  Etiquette(p, "Label4B01", Traduire("FicEtGepTitre4A"));
  compteurs(p, "1", NbMatNonConf1, EditMatNonConf1, NbProNonConf1, EditProNonConf1, NbClaNonConf1, EditClaNonConf1);
  // Step 9: the courses not conform to the MEF of their classes.
  p = NouveauPanneau("_5A");
  Label99 = Etiquette(p, "Label99");
  ControleCoursMefs = Jauge(p, "ControleCoursMefs");
  MefPanel = new QWidget(p);
  MefPanel->setObjectName(QStringLiteral("MefPanel"));
  new QVBoxLayout(MefPanel);
  p->layout()->addWidget(MefPanel);
  CoursNonTransferablesMef = Etiquette(MefPanel, "CoursNonTransferablesMef");
  // Step 10: the names.
  p = NouveauPanneau("_6A");
  L4A1 = Etiquette(p, "L4A1", Traduire("FicEtGepTitre6A"));
  L4A2 = Etiquette(p, "L4A2");
  L4A3 = Etiquette(p, "L4A3");
  ControleGro = Jauge(p, "ControleGro");
  p = NouveauPanneau("_6B");
  L4B1 = Etiquette(p, "L4B1", Traduire("FicEtGepTitre6A"));
  L4B2 = Etiquette(p, "L4B2");
  L4B3 = Etiquette(p, "L4B3");
  NomsModifies = Etiquette(p, "NomsModifies");
  Button5 = new TXebsSkinButton(p);
  Button5->setObjectName(QStringLiteral("Button5"));
  Button5->SetCaption(Traduire("FicEtGepAfficherGroupesModifies"));
  p->layout()->addWidget(Button5);
  connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
  p = NouveauPanneau("_6C");
  Label129 = Etiquette(p, "Label129");
  Label130 = Etiquette(p, "Label130");
  GridModifie = new QTableWidget(p);
  GridModifie->setObjectName(QStringLiteral("GridModifie"));
  GridModifie->setEditTriggers(QAbstractItemView::NoEditTriggers);
  p->layout()->addWidget(GridModifie);
  Label131 = Etiquette(p, "Label131", Traduire("FicEtGepRenommerQuestion"));
  // Both radio buttons share the panel as parent, which is what makes Qt treat them as one
  // exclusive pair.
  BoutonModifieOui = new QRadioButton(VersQString(Traduire("FicEtGepRenommerOui")), p);
  BoutonModifieOui->setObjectName(QStringLiteral("BoutonModifieOui"));
  BoutonModifieNon = new QRadioButton(VersQString(Traduire("FicEtGepRenommerNon")), p);
  BoutonModifieNon->setObjectName(QStringLiteral("BoutonModifieNon"));
  p->layout()->addWidget(BoutonModifieOui);
  p->layout()->addWidget(BoutonModifieNon);
  // Step 13: where GEP is.
  p = NouveauPanneau("_7A");
  Etiquette(p, "Label7A01", Traduire("FicEtGepTitre7A"));
  const auto radio = [p](const char* nom, const char* cle) {
    auto* r = new QRadioButton(VersQString(Traduire(cle)), p);
    r->setObjectName(VersQString(nom));
    p->layout()->addWidget(r);
    return r;
  };
  RadioGepMachine = radio("RadioGepMachine", "FicEtGepRadioMachine");
  RadioGepAutredisque = radio("RadioGepAutredisque", "FicEtGepRadioAutreDisque");
  RadioGepReseau = radio("RadioGepReseau", "FicEtGepRadioReseau");
  RadioGepPasAccessible = radio("RadioGepPasAccessible", "FicEtGepRadioPasAccessible");
  // One choice is checked from the start, so ChoixCheminApplication can take its last branch to
  // mean the fourth button.
  RadioGepMachine->setChecked(true);
  Label135 = Etiquette(p, "Label135", Traduire("FicEtGepLabel135"));
  Label28 = Etiquette(p, "Label28", Traduire("FicEtGepLabel28"));
  Label31 = Etiquette(p, "Label31", Traduire("FicEtGepLabel31"));
  // Steps 14 to 16: the folder.
  modele_ = new QFileSystemModel(this);
  modele_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  modele_->setReadOnly(true);
  modele_->setRootPath(QStringLiteral("/"));
  const auto arbre = [this](QWidget* parent, const char* nom, int liste) {
    auto* t = new QTreeView(parent);
    t->setObjectName(VersQString(nom));
    // setModel also creates the view's selection model, so the connection further down has to come
    // after it.
    t->setModel(modele_);
    for (int k = 1; k < modele_->columnCount(); ++k) t->hideColumn(k);
    t->header()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    parent->layout()->addWidget(t);
    connect(t->selectionModel(), &QItemSelectionModel::currentChanged, this, [this, liste](const QModelIndex& i) {
      if (i.isValid()) DirectoryListBoxChange(liste, DepuisQString(modele_->filePath(i)));
    });
    return t;
  };
  p = NouveauPanneau("_8A");
  DisqueGep1 = Etiquette(p, "DisqueGep1");
  DisqueGep2 = Etiquette(p, "DisqueGep2");
  Label146 = Etiquette(p, "Label146");
  Etiquette(p, "Label8A01", Traduire("FicEtGepTitre8"));
  DirectoryListBox1 = arbre(p, "DirectoryListBox1", 1);
  TDirLabel = Etiquette(p, "TDirLabel");
  p = NouveauPanneau("_8B");
  Label159 = Etiquette(p, "Label159");
  Etiquette(p, "Label8B01", Traduire("FicEtGepTitre8"));
  DirectoryListBox2 = arbre(p, "DirectoryListBox2", 2);
  Label164 = Etiquette(p, "Label164");
  p = NouveauPanneau("_8C");
  Etiquette(p, "Label8C01", Traduire("FicEtGepTitre8"));
  DirectoryListBox3 = arbre(p, "DirectoryListBox3", 3);
  Label143 = Etiquette(p, "Label143");
  // Step 17: the end.
  p = NouveauPanneau("_9A");
  Etiquette(p, "Label9A01");
  ChemRep = Etiquette(p, "ChemRep");

  // FormCreate.
  coursACorriger_.clear();
  DBFDeVIZ::Collecteur() = {};
  DBFDeVIZ::DepuisAssistant = true;
  // With this on, the conformity checks note every failure and answer true instead of stopping at
  // the first. FormClose and Ecrire both turn it off.
  DBFDeVIZ::Collecte = true;
  DBFDeVIZ::CreerTablesCodes();
  multi_ = WinEtablissement::EstMultiEtablissement();
  // Step 10 runs twice, for groups and then for rooms; this flag tells which pass is under way.
  etapeGroupe_ = true;
  action_ = 0;
  // GEP format 7 adds Y_PPD.DBF and Y_VSD.DBF to the six files, so the list and its count change.
  if (WinPreference::InfosBaseCourante().FormatGEP == 7) {
    Label135->setText(VersQString(Traduire("FicEtGepLabel135Niveau7")));
    Label31->setText(VersQString(Traduire("FicEtGepLabel31Niveau7")));
  }
  BtnSuivant->SetCaption(Traduire("FicEtGepSuivant"));
  BtnRetour->SetCaption(Traduire("FicEtGepRetour"));
  Fermer->SetCaption(Traduire("FicEtGepFermer"));
  BtnRetour->hide();
  (DBFDeVIZ::RenommerRessourcesGEP ? BoutonModifieOui : BoutonModifieNon)->setChecked(true);
  // The text ends with its own closing bracket: with 36 weeks the label reads "(36 dans votre
  // cas)".
  Label107->setText(VersQString(
      "(" + std::to_string(WinPreference::InfosBaseCourante().DenominateurAlternance) + " " +
      Traduire("FicEtGepDansVotreCas")));
  SetClientSize(760, 460);
  AffichePanel(0);
}

TEtapeGep::~TEtapeGep() { FormClose(); }

void TEtapeGep::DefinirMode(std::uint8_t mode) {
  if (mode == mode_) return;
  mode_ = mode;
  const std::string s = Source();
  SetCaption(s + " " + Traduire("FicEtGepPlusFacileAvecZem"));
  Label0A02->setText(VersQString(Traduire("FicEtGepProcedureTransfertVers") + " " + s + " " +
                                 Traduire("FicEtGepAssistantPeutModifier") + " " +
                                 Traduire("FicEtGepCoursSimplesPourEtreTransferables")));
  Label0A03->setText(VersQString(Traduire("FicEtGepVousPourrezEtreAmeneCasEcheantSupprimerDeBase") + " " +
                                 Traduire("FicEtGepCoursHEnsQuiNeDoiventPasEtreTransferesDans") + " " + s + "."));
  Label0A04->setText(
      VersQString(Traduire("FicEtGepPourLeTransfertVers") + " " + s + Traduire("FicEtGepUtilisezVotreCopieDeBase")));
}

void TEtapeGep::done(int resultat) {
  FormClose();
  TXeSkinFormArrondie::done(resultat);
}

// Reached from done and from the destructor, so ferme_ lets the body run once: the suspended
// compaction must be resumed exactly as often as it was set aside.
void TEtapeGep::FormClose() {
  if (ferme_) return;
  ferme_ = true;
  coursACorriger_.clear();
  DBFDeVIZ::Collecteur() = {};
  // The distribution its runs made taken back, then the compaction they set
  // aside resumed with the courses compacted once.
  distribution_.reset();
  // With three suspensions the loop resumes two and leaves the counter at 1, so the last one goes
  // through RecompacterCours, the call that compacts the courses; with one the loop is skipped,
  // and with none neither part runs.
  for (; compactagesSuspendus_ > 1; --compactagesSuspendus_) WinCompactageCours::ReprendreCompactage(false);
  if (compactagesSuspendus_ == 1) {
    compactagesSuspendus_ = 0;
    WinExpor::RecompacterCours();
  }
  DBFDeVIZ::LibererTablesCodes();
  DBFDeVIZ::Collecte = false;
  DBFDeVIZ::DepuisAssistant = false;
}

// ---- Panels -----------------------------------------------------------------

QWidget* TEtapeGep::Panneau(const std::string& nom) const {
  const auto i = panneaux_.find(nom);
  return i == panneaux_.end() ? nullptr : i->second;
}

// The panel shown is found by its parent, not by a stored name: SortirTousLesPanels and
// MontrerPanneau keep at most one inside Panel1. The answer is null for steps without a panel.
QWidget* TEtapeGep::PanneauAffiche() const {
  for (const auto& [nom, p] : panneaux_)
    if (p->parentWidget() == Panel1) return p;
  return nullptr;
}

void TEtapeGep::SortirTousLesPanels() {
  for (const auto& [nom, p] : panneaux_)
    if (p->parentWidget() != TabbedNotebook1) {
      Panel1->layout()->removeWidget(p);
      p->setParent(TabbedNotebook1);
      p->hide();
    }
}

// Changes only what is seen: etape_, the step index and action_ keep their values. A check
// therefore uses it to show its outcome without entering another step. An unknown name leaves the
// area empty.
void TEtapeGep::MontrerPanneau(const char* nom) {
  SortirTousLesPanels();
  QWidget* p = Panneau(nom);
  if (!p) return;
  p->setParent(Panel1);
  Panel1->layout()->addWidget(p);
  // Qt hides a widget when its parent changes, so it must be shown again explicitly.
  p->show();
}

void TEtapeGep::AlignerBoutons() {
  // The layout keeps Suivant at the right edge, Fermer to its left and
  // Retour to the left of Fermer.
  BtnSuivant->adjustSize();
  Fermer->adjustSize();
  BtnRetour->adjustSize();
}

// The state in which a check has stopped the walk: Suivant now offers the correction named by the
// action code, and Fermer is worded as breaking off the export.
void TEtapeGep::InterrompreOuSuivant(const std::string& suivant, int action) {
  BtnSuivant->SetCaption(suivant);
  action_ = action;
  Fermer->SetCaption(Traduire("FicEtGepInterrompreExportVers") + " " + Source());
  AlignerBoutons();
}

// Enters a step, then runs its check. A check that finds nothing calls this method again for a
// later step, so on return etape_ may be well past the value asked for: from 1, with equal week
// counts, no course to correct and files not imported today, the calls nest through 2 and 4 and
// end on 6. A number outside 0 to 17 is ignored.
void TEtapeGep::AffichePanel(int etape) {
  if (etape < 0 || etape > 17) return;
  etape_ = etape;
  SortirTousLesPanels();
  Etape1->SetNiveau(Niveaux[etape]);
  if (PanneauxEtapes[etape]) MontrerPanneau(PanneauxEtapes[etape]);
  switch (etape) {
    case 1:
      ControleDuNombreDeSemaines();
      break;
    case 2:
      // Created on the first entry only and kept until FormClose takes it back, so the
      // correspondence run's distribution lasts for the later checks.
      if (!distribution_) distribution_.emplace();
      VizDeGEP::CorrespondanceGEP(true, false);
      // Each correspondence run leaves course compaction suspended; the count tells FormClose how
      // many times to resume it.
      ++compactagesSuspendus_;
      ControleDesCoursComplexes();
      break;
    case 4:
      ControleDesCoursSansAlternance();
      break;
    case 7: {
      ControleDeConformite();
      break;
    }
    case 9:
      ControleDesCoursNonConformesAuxMEFS();
      break;
    case 10:
      action_ = 0;
      if (etapeGroupe_)
        ControleDesNomsDeGroupes();
      else
        ControleDesNomsDeSalles();
      break;
    case 13:
      action_ = 4;
      break;
    case 15:
      DirectoryListBox2->setFocus();
      break;
    case 17:
      ChemRep->setText(VersQString(DossierChoisi()));
      if (QLabel* l = Panneau("_9A")->findChild<QLabel*>(QStringLiteral("Label9A01")))
        l->setText(VersQString(Traduire(ecrits_ ? "FicEtGepFichiersEcritsDans" : "FicEtGepEchecEcriture")));
      BtnRetour->hide();
      BtnSuivant->hide();
      Fermer->SetCaption(Traduire("FicEtGepTerminer"));
      AlignerBoutons();
      break;
    // The other steps run no check, and Suivant follows the action_ already set: on the name grid
    // of step 12 it is still 3, on steps 14 and 16 the 5 or 6 chosen by ChoixCheminApplication.
    default:
      break;
  }
}

// ---- Checks -----------------------------------------------------------------

void TEtapeGep::ControleDuNombreDeSemaines() {
  // Only the first GEP constants record is read; without one the check lets the walk go on. A GEP
  // year of 36 weeks against a base of 36 leads to step 2, while 35 against 36 stops here and
  // offers the services display through action 8.
  auto c = WinConstanteGEP::Unite().Vue().Curseur(0);
  if (!c.Suivant() || c->NombreSemaines == WinPreference::InfosBaseCourante().DenominateurAlternance) {
    AffichePanel(2);
    return;
  }
  InterrompreOuSuivant(Traduire("FicEtGepModifierNombreSemaines"), 8);
}

// Lists the courses of the establishment that do not have exactly one teacher: a course with none
// or two is listed, one passes. An empty list leads to step 4; otherwise the list stays in
// coursACorriger_ for the extraction behind action 1.
void TEtapeGep::ControleDesCoursComplexes() {
  coursACorriger_.clear();
  auto& u = WinCours::Unite();
  std::vector<std::uint32_t> cours;
  // The numbers are gathered first because the loop below moves the table's current record, on
  // which the course tests rely.
  for (auto c = u.Vue().Curseur(0); c.Suivant();) cours.push_back(c.Numero());
  {
    TGardePosition garde(u);
    std::size_t n = 0;
    for (const std::uint32_t c : cours) {
      // Integer percentage of the walk: the third course of 8 gives 37 and the last gives 100. The
      // division is inside the loop, so an empty list never reaches it.
      ControleCoursComplexes1A->SetValue(static_cast<std::int32_t>((++n) * 100 / cours.size()));
      if (!u.AllerA(c)) continue;
      const TCours& k = *u.Tampon();
      // Class councils and child courses are passed over here, in the MEF check and in the
      // extraction, so the three walks must keep the same filter.
      if (k.StatutCours == WinCours::ConseilDeClasse || k.Parente == WinCours::CoursFils) continue;
      if (!WinCours::CoursCourantDeLEtablissementCourant(true)) continue;
      const std::size_t profs = RC::RelationsDuCours(c, RC::Professeur).size();
      if (profs == 0 || profs > 1) coursACorriger_.push_back(c);
    }
  }
  if (coursACorriger_.empty()) {
    AffichePanel(4);
    return;
  }
  MontrerPanneau("_2B");
  CoursNonTransferables->setText(VersQString(Traduire("FicEtGepVotreBaseComporte") + " " +
                                             std::to_string(coursACorriger_.size()) + " " +
                                             Traduire("FicEtGepCoursNonTransferablesDans") + " " + Source()));
  InterrompreOuSuivant(Traduire("FicEtGepExtraireCoursNonTransferables"), 1);
}

// Looks for courses still without alternation, then decides whether the date of the GEP files
// needs showing. ListerCoursSansAlternance adds to the list it is given, hence the clearing first.
void TEtapeGep::ControleDesCoursSansAlternance() {
  coursACorriger_.clear();
  DBFDeVIZ::ListerCoursSansAlternance(coursACorriger_);
  ControleCoursSansAlternance1C->SetValue(100);
  if (!coursACorriger_.empty()) {
    MontrerPanneau("_2D");
    CoursSansAlternance->setText(VersQString(
        Traduire("FicEtGepVotreBaseComporte") + " " + std::to_string(coursACorriger_.size()) + " " +
        Traduire("FicEtGepCoursSansAlternanceDOncNonTransferablesDans") + " " + Source()));
    InterrompreOuSuivant(Traduire("FicEtGepExtraireCoursNonTransferablesAlternances"), 7);
    return;
  }
  const TEtablissement* e = WinEtablissement::Unite().Vue().Si(WinEtablissement::NumeroEtablissementCourant());
  // Whole days are compared, so the hour of the import does not matter. Files imported today skip
  // the date panel and go on to step 7; an establishment that is not found counts as day 0 and so
  // shows it.
  const std::int64_t jour = e ? JourEntier(e->DateFichiersGEP) : 0;
  if (jour != JourEntier(Date())) {
    AffichePanel(6);
    DatedeGep->setText(VersQString(WinEtablissement::DateFichiersGEPEtablissementCourant("dd mmmm yyyy")));
  } else {
    AffichePanel(7);
  }
}

// Runs the three checks in collecting mode and shows, for each kind, a total and the number
// without a GEP counterpart. It goes to step 9 when all three lists are empty; otherwise etape_
// stays at 7 while _4B shows the figures and action 2 waits.
void TEtapeGep::ControleDeConformite() {
  const auto texte = [](QLabel* l, std::int64_t n) { l->setText(QString::number(std::max<std::int64_t>(0, n))); };
  // The totals are the record counts less 1 for subjects and classes and less 2 for teachers; the
  // floor in the helper keeps an empty table at 0 instead of a negative figure.
  texte(NbMatNonConf, static_cast<std::int64_t>(WinMatiere::Unite().Nombre()) - 1);
  texte(NbProNonConf, static_cast<std::int64_t>(WinProfesseur::Unite().Nombre()) - 2);
  texte(NbClaNonConf, static_cast<std::int64_t>(WinClasse::Unite().Nombre()) - 1);
  DBFDeVIZ::TCollecte& collecte = DBFDeVIZ::Collecteur();
  // The checks append to these lists, so a second passage would otherwise count the same records
  // again.
  collecte.Matieres.clear();
  collecte.Professeurs.clear();
  collecte.Classes.clear();
  collecte.Progression = [this](int table, std::uint32_t rang, std::uint32_t total) {
    TXebsSkinGauge* j = table == 1 ? ControleMat : table == 2 ? ControleProfesseur : ControleCla;
    // A total of nought is skipped to avoid dividing by it; rank 3 of 12 sets the gauge to 25.
    if (total > 0) j->SetValue(static_cast<std::int32_t>(rang * 100 / total));
  };
  DBFDeVIZ::Collecte = true;
  // The answers are not looked at, since they are true in collecting mode; the lists carry the
  // result.
  DBFDeVIZ::ControlerMatieresGEP(multi_);
  DBFDeVIZ::ControlerProfesseursGEP(multi_);
  DBFDeVIZ::ControlerClassesGEP(multi_);
  // The hook captures this window while the collector is global, so it must not outlast the
  // checks.
  collecte.Progression = nullptr;
  texte(EditMatNonConf, static_cast<std::int64_t>(collecte.Matieres.size()));
  texte(EditProNonConf, static_cast<std::int64_t>(collecte.Professeurs.size()));
  texte(EditClaNonConf, static_cast<std::int64_t>(collecte.Classes.size()));
  // A gauge whose count of non-conform items is nought turns green.
  const std::pair<QLabel*, TXebsSkinGauge*> jauges[] = {
      {EditMatNonConf, ControleMat}, {EditProNonConf, ControleProfesseur}, {EditClaNonConf, ControleCla}};
  for (const auto& [compte, jauge] : jauges)
    if (compte->text() == QStringLiteral("0")) {
      QPalette p = jauge->palette();
      p.setColor(QPalette::Highlight, QColor(51, 255, 51));
      jauge->setPalette(p);
    }
  if (collecte.Matieres.empty() && collecte.Professeurs.empty() && collecte.Classes.empty()) {
    AffichePanel(9);
    return;
  }
  MontrerPanneau("_4B");
  for (const auto& [de, vers] : std::initializer_list<std::pair<QLabel*, QLabel*>>{
           {NbMatNonConf, NbMatNonConf1}, {NbProNonConf, NbProNonConf1}, {NbClaNonConf, NbClaNonConf1},
           {EditMatNonConf, EditMatNonConf1}, {EditProNonConf, EditProNonConf1}, {EditClaNonConf, EditClaNonConf1}})
    vers->setText(de->text());
  InterrompreOuSuivant(Traduire("FicEtGepExtraireToutesDonneesNonConformes"), 2);
}

// Walks the courses with the same filter as step 2. The result panel stays hidden until the walk
// has found something, and the correction is the same extraction, action 1.
void TEtapeGep::ControleDesCoursNonConformesAuxMEFS() {
  Label99->setText(VersQString(Traduire("FicEtGepControleEnCours")));
  MefPanel->hide();
  coursACorriger_.clear();
  auto& u = WinCours::Unite();
  std::vector<std::uint32_t> cours;
  for (auto c = u.Vue().Curseur(0); c.Suivant();) cours.push_back(c.Numero());
  {
    TGardePosition garde(u);
    std::size_t n = 0;
    for (const std::uint32_t c : cours) {
      ControleCoursMefs->SetValue(static_cast<std::int32_t>((++n) * 100 / cours.size()));
      if (!u.AllerA(c)) continue;
      const TCours& k = *u.Tampon();
      if (k.StatutCours == WinCours::ConseilDeClasse || k.Parente == WinCours::CoursFils) continue;
      if (WinCours::CoursCourantDeLEtablissementCourant(true) && WinGEP::CoursCourantNonConformeAuxMEFS())
        coursACorriger_.push_back(c);
    }
  }
  if (coursACorriger_.empty()) {
    AffichePanel(10);
    return;
  }
  Label99->setText(VersQString(Traduire("FicEtGepControleTermine")));
  MefPanel->show();
  CoursNonTransferablesMef->setText(VersQString(Traduire("FicEtGepVotreBaseComporte") + " " +
                                                std::to_string(coursACorriger_.size()) + " " +
                                                Traduire("FicEtGepCoursNonConformesAuxMEF")));
  InterrompreOuSuivant(Traduire("FicEtGepExtraireCoursNonConformes"), 1);
}

// Gives each exported group its code, then keeps the pairs whose stored name is not exactly the
// code. Case counts: a group named "3a ang" and sent as "3A ANG" is listed. With no pair the walk
// goes straight on to the rooms.
void TEtapeGep::ControleDesNomsDeGroupes() {
  DBFDeVIZ::Collecteur().Progression = [this](int table, std::uint32_t rang, std::uint32_t total) {
    if (table == 4 && total > 0) ControleGro->SetValue(static_cast<std::int32_t>(rang * 100 / total));
  };
  DBFDeVIZ::CalculerCodesGroupes();
  DBFDeVIZ::Collecteur().Progression = nullptr;
  ControleGro->SetValue(100);
  // Set before the outcome is known, so Suivant leads to ControleDesSalles_OuEstLApplication from
  // both the count panel and the grid.
  action_ = 3;
  paires_.clear();
  for (const auto& [groupe, code] : DBFDeVIZ::CodesGroupes().ParGroupe()) {
    const TGroupe* g = WinGroupe::Unite().Vue().Si(groupe);
    if (g && g->Nom.vue() != code) paires_.emplace_back(g->Nom.str(), code);
  }
  if (paires_.empty()) {
    ControleDesSalles_OuEstLApplication();
    return;
  }
  MontrerPanneau("_6B");
  NomsModifies->setText(VersQString(Traduire("FicEtGepNBNomsGroupesModifies") + " " + std::to_string(paires_.size())));
  GridModifie->setRowCount(static_cast<int>(paires_.size()));
}

// Called after a name pass. The first time, etapeGroupe_ is true: it is cleared and step 10 runs
// again for the rooms. The second time it sends the walk to step 13.
void TEtapeGep::ControleDesSalles_OuEstLApplication() {
  if (!etapeGroupe_) {
    AffichePanel(13);
    return;
  }
  etapeGroupe_ = false;
  AffichePanel(10);
  L4A1->setText(VersQString(Traduire("FicEtGepEtape5VerifNomsSalles")));
  L4A2->setText(VersQString(Source() + " " + Traduire("FicEtGepAccepteQueNomsDeSallesDe") + " 5 " +
                            Traduire("FicEtGepCaracteresMax")));
  L4A3->setText(VersQString(Traduire("FicEtGepVerifTousLesNomsDesSalles")));
}

// Unlike the groups, a room's name is put in upper case before the comparison, so "b12" sent as
// "B12" is not listed, while a name of more than 5 characters is listed because its code cannot be
// as long.
void TEtapeGep::ControleDesNomsDeSalles() {
  DBFDeVIZ::CalculerCodesSalles();
  action_ = 3;
  paires_.clear();
  for (const auto& [salle, code] : DBFDeVIZ::CodesSalles().ParSalle()) {
    const TSalle* s = WinSalle::Unite().Vue().Si(salle);
    if (s && MajusculesAnsi(s->Nom.vue()) != code.first) paires_.emplace_back(s->Nom.str(), code.first);
  }
  if (paires_.empty()) {
    AffichePanel(13);
    return;
  }
  MontrerPanneau("_6B");
  etape_ = 11;
  NomsModifies->setText(VersQString(Traduire("FicEtGepNBNomsSallesModifies") + " " + std::to_string(paires_.size())));
  L4B1->setText(L4A1->text());
  L4B2->setText(VersQString(Source() + " " + Traduire("FicEtGepAccepteQueNomsDeSallesDe") + " 5 " +
                            Traduire("FicEtGepCaracteresMax")));
  L4B3->setText(VersQString(Traduire("FicEtGepVerifTousLesNomsDesSalles")));
  Button5->SetCaption(Traduire("FicEtGepAfficherSallesModifiees"));
  GridModifie->setRowCount(static_cast<int>(paires_.size()));
}

void TEtapeGep::RemplirGrille() {
  GridModifie->clear();
  // clear also drops the headers, so the columns and their titles are set again each time.
  GridModifie->setColumnCount(2);
  const std::string renvoyes = Traduire("FicEtGepNomsRenvoyesDans") + " " + Source();
  GridModifie->setHorizontalHeaderLabels(
      {VersQString(Traduire(etapeGroupe_ ? "FicEtGepNomsGroupesDeZem" : "FicEtGepNomsSallesDeZem")),
       VersQString(renvoyes)});
  GridModifie->setColumnWidth(0, 220);
  GridModifie->setColumnWidth(1, 220);
  GridModifie->setRowCount(static_cast<int>(paires_.size()));
  int r = 0;
  for (const auto& [nom, code] : paires_) {
    GridModifie->setItem(r, 0, new QTableWidgetItem(VersQString(nom)));
    GridModifie->setItem(r, 1, new QTableWidgetItem(VersQString(code)));
    ++r;
  }
}

// Entering step 12 does not touch action_, so Suivant still goes on with the names. Renaming is
// offered for groups only.
void TEtapeGep::Button5Click() {
  AffichePanel(12);
  RemplirGrille();
  if (etapeGroupe_) {
    (DBFDeVIZ::RenommerRessourcesGEP ? BoutonModifieOui : BoutonModifieNon)->setChecked(true);
    Label131->show();
    BoutonModifieOui->show();
    BoutonModifieNon->show();
  } else {
    // The buttons are hidden, not reset, so the choice made for the groups is still there when
    // Ecrire reads it.
    Label131->hide();
    BoutonModifieOui->hide();
    BoutonModifieNon->hide();
    Label129->setText(VersQString(Traduire("FicEtGepEtape4VerifNomsSalles")));
    Label130->setText(VersQString(Traduire("FicEtGepListeNomsSallesModifiees")));
  }
}

// ---- Where GEP is -------------------------------------------------------------

bool TEtapeGep::ControleExistanceEtablissement(const std::string& debut, std::string& resultat) {
  // Finds, among the subfolders of debut, the first in name order with 8 characters of which the
  // last is not a digit: "0123456A" fits, "20240901" does not. resultat is set only when the
  // answer is true.
  std::error_code e;
  std::vector<std::string> noms;
  // Errors end the walk instead of throwing; the names noted before one are still searched.
  for (fs::directory_iterator i(FIO::VersChemin(debut), e), fin; !e && i != fin; i.increment(e))
    if (i->is_directory(e)) noms.push_back(FIO::DepuisChemin(i->path().filename()));
  // The folder list shows its entries in name order.
  std::sort(noms.begin(), noms.end());
  for (const std::string& n : noms)
    if (n.size() == 8 && !(n[7] >= '0' && n[7] <= '9')) {
      resultat = FIO::JoindreChemin(debut, n);
      return true;
    }
  return false;
}

std::string TEtapeGep::DossierDeDepart(int choix) {
  // Tries the most precise folder first: the one remembered for the establishment if it still
  // exists, then the home folder alone for choice 4, otherwise a GEP folder in the home folder, an
  // establishment's folder in it and that year's folder. With all present this gives
  // GEP/0123456A/AS24 under the home folder for a year starting in 2024.
  std::string memorise;
  if (GEPdeDBF::DossierGEPMemorise(WinEtablissement::NumeroEtablissementCourant(), memorise) && EstDossier(memorise))
    return memorise;
  std::string maison = FIO::DossierPersonnel();
  if (maison.empty()) maison = "/";
  if (choix == 4) return maison;
  const std::string gep = FIO::JoindreChemin(maison, "GEP");
  const std::string debut = EstDossier(gep) ? gep : maison;
  std::string etablissement;
  if (!ControleExistanceEtablissement(debut, etablissement)) return debut;
  const std::string annee = FIO::JoindreChemin(etablissement, "AS" + DeuxChiffresAnnee());
  return EstDossier(annee) ? annee : etablissement;
}

// Choices 1 and 2 share the first tree; the network uses the second and the removable medium the
// third. EtiquetteDossier and DossierChoisi follow the same numbering.
QTreeView* TEtapeGep::ListeDossiers(int liste) const {
  return liste == 1 ? DirectoryListBox1 : liste == 2 ? DirectoryListBox2 : DirectoryListBox3;
}

QLabel* TEtapeGep::EtiquetteDossier(int liste) const {
  return liste == 1 ? TDirLabel : liste == 2 ? Label164 : Label143;
}

// Selecting the folder in the tree already reaches DirectoryListBoxChange when the current item
// changes. The direct call at the end also covers a folder the model cannot find, or one already
// current, for which no signal comes.
void TEtapeGep::OuvrirDossier(int liste, const std::string& dossier) {
  const QModelIndex i = modele_->index(VersQString(dossier));
  QTreeView* t = ListeDossiers(liste);
  if (i.isValid()) {
    t->setCurrentIndex(i);
    t->scrollTo(i);
  }
  DirectoryListBoxChange(liste, dossier);
}

// The label is more than display: DossierChoisi reads the export folder back from its text, so
// nothing but the path may be written there.
void TEtapeGep::DirectoryListBoxChange(int liste, const std::string& dossier) {
  EtiquetteDossier(liste)->setText(VersQString(dossier));
}

std::string TEtapeGep::DossierChoisi() const {
  const int liste = choix_ <= 2 ? 1 : choix_ == 3 ? 2 : 3;
  return DepuisQString(EtiquetteDossier(liste)->text());
}

// Turns the radio button into choix_, the step to show and the next action, fills in the starting
// folder and turns Suivant into the writing button. action_ is settled before AffichePanel, as
// steps 14 to 16 leave it untouched: 5 writes at once, 6 first tests the folder.
void TEtapeGep::ChoixCheminApplication() {
  const std::string as = "/AS" + DeuxChiffresAnnee();
  const std::string s = Source();
  int etape = 14;
  if (RadioGepMachine->isChecked() || RadioGepAutredisque->isChecked()) {
    choix_ = RadioGepMachine->isChecked() ? 1 : 2;
    Label146->setText(VersQString(as));
    DisqueGep1->setText(VersQString(
        s + " " + Traduire(choix_ == 1 ? "FicEtGepSurMemeMachine" : "FicEtGepMaisSureUnAutreDisque")));
    DisqueGep2->setText(VersQString(DossierDeDepart(choix_)));
    action_ = 5;
  } else if (RadioGepReseau->isChecked()) {
    choix_ = 3;
    Label159->setText(VersQString(as));
    etape = 15;
    action_ = 5;
  } else {
    choix_ = 4;
    etape = 16;
    action_ = 6;
  }
  OuvrirDossier(choix_ <= 2 ? 1 : choix_ == 3 ? 2 : 3, DossierDeDepart(choix_));
  Fermer->SetCaption(Traduire("FicEtGepFermer"));
  BtnSuivant->SetCaption(Traduire("FicEtGepEcrireLesFichiersDBF"));
  BtnRetour->show();
  AlignerBoutons();
  AffichePanel(etape);
}

// Goes back to the choice of place and undoes the writing caption. Step 13 sets action_ to 4, so
// the next Suivant works out the starting folder again.
void TEtapeGep::BtnRetourClick() {
  BtnRetour->hide();
  BtnSuivant->setEnabled(true);
  BtnSuivant->SetCaption(Traduire("FicEtGepSuivant"));
  AlignerBoutons();
  AffichePanel(13);
}

// ---- Extractions --------------------------------------------------------------

void TEtapeGep::ExtraireLesCoursACorriger() {
  // The checks looked at courses whatever their period, so with several periods the display is
  // widened to the whole year before the extraction.
  if (WinPeriode::Unite().Nombre() > 1) {
    WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
    WinAffDomaine::ChangerDomaineAffichage();
    UniteTable::SignalerBaseModifiee();
  }
  const WinAffCours::TListeCours selection = WinAffCours::CopierSelectionCours();
  // binary_search needs sorted numbers, and the list is copied so that sorting leaves
  // coursACorriger_ as it was. With {12, 5} sorted to {5, 12}, course 5 is marked extracted and
  // course 7 is not.
  std::vector<std::uint32_t> tries = coursACorriger_;
  std::sort(tries.begin(), tries.end());
  auto& u = WinCours::Unite();
  std::vector<std::uint32_t> cours;
  for (auto c = u.Vue().Curseur(0); c.Suivant();) cours.push_back(c.Numero());
  {
    TGardePosition garde(u);
    for (const std::uint32_t c : cours) {
      if (!u.AllerA(c)) continue;
      const TCours& k = *u.Tampon();
      if (k.Parente == WinCours::CoursFils || k.StatutCours == WinCours::ConseilDeClasse) continue;
      // Every course that passes the filter gets a mark, true or false, so those of an earlier
      // extraction that are not on the list drop out of it.
      WinExtra::DefinirExtractionCours(std::binary_search(tries.begin(), tries.end(), c));
    }
  }
  SetModalResult(mrOk);
  WinAffCours::SelectionnerCours(selection);
  // The course list takes the new extraction in, also when it is the
  // display already shown (refreshing the display alone leaves its rows
  // as they were); shown when it is not.
  constexpr std::uint8_t ListeDesCours = 7;
  if (const auto& liste = WinAffichage::InfosListe(ListeDesCours).Liste) liste->Actualiser(1);
  if (TApplicationZem* a = Application(); a && a->GroupesDeTravail() && !a->AffichageCourantEst("ZEM", "COURS", "LISTE"))
    a->AfficherAffichage("ZEM", "COURS", 0, "LISTE");
}

// The three collected lists become the extractions of their tables. One display opens, in the
// order subjects, teachers, classes: with no subject, 3 teachers and 2 classes it is "PROF". The
// last case needs no test, as action 2 is set only when a list is filled.
void TEtapeGep::ExtraireLesDonneesNonConformes() {
  const DBFDeVIZ::TCollecte& c = DBFDeVIZ::Collecteur();
  WinExtra::AppliquerAppartenance(WinMatiere::Unite(), c.Matieres, [](bool v) { WinExtra::DefinirMatiereExtraite(v); },
                                  true);
  WinExtra::AppliquerAppartenance(
      WinProfesseur::Unite(), c.Professeurs,
      [](bool v) { WinExtra::DefinirExtractionRessourceCourante(TGenreRessource::Professeur, v); }, true);
  WinExtra::AppliquerAppartenance(
      WinClasse::Unite(), c.Classes,
      [](bool v) { WinExtra::DefinirExtractionRessourceCourante(TGenreRessource::Classe, v); }, true);
  // Chosen before the window is told to close, because FormClose empties the collector that c
  // refers to.
  const char* affichage = !c.Matieres.empty() ? "MAT" : !c.Professeurs.empty() ? "PROF" : "CLA";
  SetModalResult(mrOk);
  AfficherGroupeDeTravail("GEP", affichage, "");
}

// ---- Buttons ------------------------------------------------------------------

void TEtapeGep::Ecrire() {
  // The export repeats the checks itself, and now a failure has to stop it, so collecting is
  // turned off.
  DBFDeVIZ::Collecte = false;
  // The choice of renaming applies to this run; the value it replaces is put back whether the
  // export returns or throws.
  renommerGarde_ = DBFDeVIZ::RenommerRessourcesGEP;
  DBFDeVIZ::RenommerRessourcesGEP = BoutonModifieOui->isChecked();
  try {
    ecrits_ = DBFDeVIZ::EcrireFichiersGEP(DossierChoisi(), WinPeriode::NumeroPeriodeAnneeComplete());
  } catch (...) {
    DBFDeVIZ::RenommerRessourcesGEP = renommerGarde_;
    DBFDeVIZ::DepuisAssistant = false;
    throw;
  }
  DBFDeVIZ::RenommerRessourcesGEP = renommerGarde_;
  DBFDeVIZ::DepuisAssistant = false;
  AffichePanel(17);
}

void TEtapeGep::BtnSuivantClick() {
  switch (action_) {
    case 0:
      if (etape_ <= 16) AffichePanel(etape_ + 1);
      break;
    case 1:
    case 7:
      ExtraireLesCoursACorriger();
      break;
    case 2:
      ExtraireLesDonneesNonConformes();
      break;
    case 3:
      ControleDesSalles_OuEstLApplication();
      break;
    case 4:
      ChoixCheminApplication();
      break;
    case 6: {
      // A removable medium: the folder must be there and take the files.
      const std::string dossier = DossierChoisi();
      // A refusal leaves the window on this step, so another folder can be picked and Suivant
      // pressed again.
      if (!EstDossier(dossier) || ::access(FIO::VersChemin(dossier).c_str(), W_OK) != 0) {
        Informer(Traduire("FicEtGepCheminInvalide"));
        break;
      }
      Ecrire();
      break;
    }
    case 5:
      Ecrire();
      break;
    case 8:
      SetModalResult(mrOk);
      AfficherGroupeDeTravail("GEP", "SERV", "LISTE");
      break;
    default:
      break;
  }
}

// ---- The menu's command ---------------------------------------------------------

namespace FicEtGep {

// Refuses a base the wizard could not export, then runs it with the establishment of the command
// as the current one, since the checks work on the current establishment.
void ExporterAvecAssistant(std::int32_t tag) {
  std::uint32_t etablissement = 0;
  if (!FicMenus::EtablissementDeLaCommande(tag, etablissement)) return;
  GEPStruc::DispositionGEP = 3;
  // The sequences of "Y_COU.DBF" count half hours: GEP takes at most two
  // places an hour.
  if (WinPreference::InfosBaseCourante().PlacesParHeure >= 3) {
    Informer(Traduire("FicMenusVotreBasePasTransferable"));
    return;
  }
  const TEtablissement* e = WinEtablissement::Unite().Vue().Si(etablissement);
  const std::uint8_t niveau = WinPreference::InfosBaseCourante().FormatGEP;
  // The import must have left a date and a GEP format of 5 or 7; a missing establishment is tested
  // first, which keeps the date from being read through a null pointer.
  if (!e || e->DateFichiersGEP <= 0 || (niveau != 5 && niveau != 7)) {
    const std::string s = Source();
    Informer(Traduire("FicMenusLesDonneesDe") + " " + s + " " + Traduire("FicMenusNeSontPasImporteesOuNonConformes") +
             "\r\n" + Traduire("FicMenusVousDevezEtablirLesCorrespondancesAvec") + " " + s + " " +
             Traduire("FicMenusAvantDeProcederALExport"));
    return;
  }
  // Kept so the user's establishment can be made current again on every way out below; 0 means
  // there was none and nothing is put back.
  const std::uint32_t position = WinEtablissement::NumeroEtablissementCourant();
  WinEtablissement::Unite().AllerA(etablissement);
  TEtapeGep* fiche = nullptr;
  if (TApplicationZem* a = Application())
    a->CreerFicheHabillee(fiche, 1);
  else
    fiche = new TEtapeGep();
  try {
    fiche->DefinirMode(3);
    fiche->ShowModal();
  } catch (...) {
    // Deleted before the position is put back: if the window was not closed, its destructor
    // resumes the compaction, which then happens with the exported establishment still current.
    delete fiche;
    if (position != 0) WinEtablissement::Unite().AllerA(position);
    throw;
  }
  delete fiche;
  if (position != 0) WinEtablissement::Unite().AllerA(position);
}

// The menu finds the wizard by this operation name, so it must stay the same here, in Finaliser
// and in the menu's own definition.
void Initialiser() {
  Traduction::AjouterTextes(Textes);
  WinCommandesMenus::DefinirOperation("TEtapeGep.ExporterAvecAssistant", &ExporterAvecAssistant);
}

void Finaliser() { WinCommandesMenus::DefinirOperation("TEtapeGep.ExporterAvecAssistant", {}); }

}  // namespace FicEtGep
}  // namespace zem
