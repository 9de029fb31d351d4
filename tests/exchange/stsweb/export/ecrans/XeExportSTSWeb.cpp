// The export to STS-Web without the wizard from the menu: the operation of
// the menu's item shows the export window in its SCONET mode for the base's
// establishment, and Exporter writes the file where the window says, read
// back here by a reader of its own; cancelled or refused by the checks,
// nothing is written.

#include <gtest/gtest.h>

#include <QLabel>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "exchange/gep/tables/WinModaliteGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "exchange/stsweb/FichierSTS.h"
#include "exchange/stsweb/export/ExportSTSWeb.h"
#include "exchange/stsweb/export/ecrans/FicExportSTSWeb.h"
#include "exchange/text/FicExportation.h"
#include "framework/DateHeure.h"
#include "framework/FIO.h"
#include "framework/Registre.h"
#include "framework/Traduction.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationMatiereMatiereGEP.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinMatiereGEP.h"
#include "model/resources/WinModalite.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/UtilitaireXML.h"
#include "store/WinOuverture.h"
#include "store/Xi.h"
#include "support/ApplicationEcrans.h"
#include "support/ReglagesTemporaires.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinEdit.h"

namespace zem::tests {
namespace {

// The name of a file's root, its elements counted by name, the text of the
// first element of each name, and its elements' attributes as
// "ELEMENT@NAME=value".
struct Contenu {
  // Holds the root's name alone: Compter starts from the root's children, so the root is missing
  // from Elements unless an element of the same name is nested below it.
  std::string Racine;
  std::map<std::string, int> Elements;
  std::map<std::string, std::string> Textes;
  std::set<std::string> Attributs;
  // An element the file does not hold counts 0. The lookup goes through count first because at
  // throws on a missing key and operator[] cannot be used in a const method.
  int Nombre(const std::string& nom) const { return Elements.count(nom) ? Elements.at(nom) : 0; }
};

// Walks the tree depth first and adds to the same Contenu at every depth, so an element is counted
// by its name wherever it stands, not by its path.
void Compter(const TNoeudXML& noeud, Contenu& c) {
  for (const TNoeudXML& e : noeud.Enfants())
    if (e.EstElement()) {
      // The increment creates the entry at 0 when the name is new, so the result is 1 at the first
      // meeting and the text is kept then; a second SERVICE makes it 2 and leaves the first text
      // in place.
      if (++c.Elements[e.Nom()] == 1) c.Textes[e.Nom()] = e.Texte();
      // Attributes go into a set, so two elements with the same attribute and value leave one
      // entry: a test can ask whether it is there, not how often.
      for (const TNoeudXML& a : e.Attributs()) c.Attributs.insert(e.Nom() + "@" + a.Nom() + "=" + a.Texte());
      Compter(e, c);
    }
}

// Uses EXPECT and an early return because gtest's ASSERT macros cannot leave a function that
// returns a value. A file that cannot be read fails the test and gives back an empty Contenu.
Contenu ContenuDuFichier(const std::string& fichier) {
  Contenu c;
  PDocumentXML document;
  EXPECT_EQ(TUtilitaireXML::CreerDocument(document), nullptr);
  PErreurStatut s = TUtilitaireXML::ChargerFichier(fichier, document, nullptr);
  EXPECT_EQ(s, nullptr) << (s ? s->Message : std::string());
  // Leaves before the root is asked for, since a failed load gives no document to walk.
  if (s) return c;
  c.Racine = document->ElementDocument().Nom();
  Compter(document->ElementDocument(), c);
  return c;
}

// What the window showed once on screen.
struct Vue {
  // Filled by Lancer while the window is open. If the window never comes up, the strings stay
  // empty and the flags false, so a comparison with an expected title or name fails.
  std::string Titre, Etablissement, Message, Case, Propose;
  bool CaseVisible = false, CaseCochee = false;
};

// Passed to ExecuterOperation with the operation's name, in Lancer and in the test of the refused
// number; TheWindowsBoxAndFileBecomeTheRuns sets the same value as the run's Mode.
constexpr int Exporter = 9;

// Prepares a base small enough for the file's content to be known in advance: an establishment
// with a valid number, a week of one worked day, one alternation and one national subject. Tests
// then run the menu's operation through Lancer and compare what the window showed with what was
// written.
class ExportSansAssistant : public FichierSTS {
 protected:
  void SetUp() override {
    ApplicationEcrans();
    FichierSTS::SetUp();
    etablissement_ = WinEtablissement::NumeroEtablissementPrincipal();
    // The two modifications that follow act on the current establishment, so it has to be made
    // current first.
    ASSERT_TRUE(WinEtablissement::AllerALEtablissement(etablissement_));
    ASSERT_TRUE(WinEtablissement::ModifierNumeroRNEEtablissementCourant("0330001A"));
    // National data of another day than today: the window says when.
    ASSERT_TRUE(WinEtablissement::ModifierDateFichiersGEPEtablissementCourant(EncodeDate(2026, 9, 1)));
    TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    // This date and the national data's both fall in 2026, the year the tests expect in the file's
    // name and in ANNEE_SCOLAIRE.
    infos.DateDebutAnnee = EncodeDate(2026, 8, 31);
    infos.SemainesAnnee = TypeDomaineHebdomadaire::Intervalle(1, 52);
    infos.PlacesParJour = 4;
    infos.PlacesParHeure = 1;
    for (int d = 0; d < 7; ++d) {
      // True for index 0 alone, so with four places a day the whole week has four places.
      infos.JoursOuvres[d] = d == 0;
      infos.MatinsNonTravailles[d] = infos.ApresMidisNonTravailles[d] = 0;
    }
    auto& donnees = WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)];
    // Five entries, indexes 0 to 4, for four places. Two labels get a text: the start of the first
    // place and the end of the last one, index 3.
    donnees.Horaires1.assign(5, THorairePlace{});
    donnees.Horaires2.assign(5, THorairePlace{});
    donnees.Horaires1[0].Heure = "8h00";
    donnees.Horaires2[3].Heure = "16h30";
    // Tampon is the unit's own record buffer: it is initialised, filled in place, then inserted as
    // the current record. A field changed after the insertion would not be in the inserted record.
    TAlternance& a = *WinAlternance::Unite().Tampon();
    WinAlternance::InitialiserAlternance(a);
    a.Code = "SA";
    a.ChoixFrequence = 1;
    // The domain is emptied before week 2 goes in, so that week is its sole member whatever the
    // initialisation put there.
    a.DomaineAlternance = TypeDomaineHebdomadaire{};
    a.DomaineAlternance.Inclure(2);
    ASSERT_TRUE(WinAlternance::InsererAlternanceCourante());
    TMatiereGEP& m = *WinMatiereGEP::Unite().Tampon();
    WinMatiereGEP::InitialiserMatiereGEP(m);
    m.Matricule = "030201";
    m.Code = "FRANC";
    m.Libelle = "Français";
    // Ties the subject to the establishment, by which
    // AMatchedBasesFileHoldsItsServicesAndSaysTheGroupNamesChanged looks it up again.
    m.Etablissement = etablissement_;
    ASSERT_TRUE(WinMatiereGEP::InsererMatiereGEPCourante());
    // Stops here when the operation is not registered, rather than letting the tests fail later on
    // a window that never appeared.
    ASSERT_TRUE(WinCommandesMenus::OperationDefinie("FrameChoixImportSTSWEB.Exporter"));
  }

  // The menu's operation run, the window answered: the folder typed and
  // Exporter pressed, or Annuler when the folder is empty.
  Vue Lancer(const std::string& dossier, bool cocher) {
    Vue v;
    // The answer is set up before the operation runs, because the modal window holds up
    // ExecuterOperation until it is closed. v is captured by reference and is still alive then;
    // the folder and the box's state are copied.
    SurFenetreModale([&v, dossier, cocher](QWidget* w) {
      auto* f = qobject_cast<TFicheExportation*>(w);
      // A failed ASSERT leaves this lambda alone, not Lancer, which still returns its Vue.
      ASSERT_NE(f, nullptr);
      v.Titre = f->Caption();
      v.Etablissement = DepuisQString(f->LabelTitre->text());
      v.Message = f->LabelMessage->isHidden() ? std::string() : DepuisQString(f->LabelMessage->text());
      // isHidden tells whether the panel itself was hidden; isVisible would also be false because
      // of a parent not yet shown.
      v.CaseVisible = !f->PanelCtrl->isHidden();
      v.Case = f->CtrlCheckBox->Caption();
      v.CaseCochee = f->CtrlCheckBox->Checked();
      v.Propose = f->EditPath->Text();
      // Comes after the reads above, so that CaseCochee is the state the window proposed and not
      // the one the test asks for.
      f->CtrlCheckBox->SetChecked(cocher);
      if (dossier.empty()) {
        f->BtnAnnuler->click();
        return;
      }
      // Keeps the proposed file name and changes its folder: with "choisi" the path becomes
      // choisi/ZEM_vers_STS_0330001A_2026.xml.
      f->EditPath->SetText(FIO::JoindreChemin(dossier, FIO::NomSeul(f->EditPath->Text())));
      f->BtnExporter->click();
    });
    WinCommandesMenus::ExecuterOperation("FrameChoixImportSTSWEB.Exporter", Exporter);
    return v;
  }

  std::uint32_t etablissement_ = 0;
};

TEST_F(ExportSansAssistant, TheMenusCommandShowsTheWindowAndWritesTheFileInTheFolderChosen) {
  ReglagesTemporaires reglages;
  ReponsesScriptees reponses;
  // A default answer serves for whatever messages the run shows; their number is not checked in
  // this test.
  reponses.ReponseParDefaut(1);
  PatiencesScriptees patiences;
  // The name is built from the establishment's number set in SetUp and the year 2026.
  const std::string nom = "ZEM_vers_STS_0330001A_2026.xml";
  const std::string choisi = dossier_.fichier("choisi");
  std::filesystem::create_directories(choisi);

  const Vue v = Lancer(choisi, true);
  EXPECT_EQ(v.Titre, "Exportation SCONET");
  EXPECT_EQ(v.Etablissement,
            Traduction::TraduireFormat("FicExportationTextTitreGEP", WinEtablissement::NomEtablissementCourant()));
  // Searches for the sentence inside the message, so other text may stand around it. The date is
  // the 1 September 2026 given in SetUp.
  EXPECT_NE(v.Message.find("Le fichier *.XML issu de SCONET date du 01 septembre 2026."), std::string::npos)
      << v.Message;
  EXPECT_TRUE(v.CaseVisible);
  EXPECT_EQ(v.Case, "Exporter les cours non conformes");
  EXPECT_TRUE(v.CaseCochee);
  // Nothing exported before: the name proposed in the base's folder.
  EXPECT_EQ(v.Propose, FIO::JoindreChemin(MultiFichier::FichiersZEM().RepertoireBase(0), nom));

  const std::string fichier = FIO::JoindreChemin(choisi, nom);
  ASSERT_TRUE(std::filesystem::exists(fichier));
  const Contenu c = ContenuDuFichier(fichier);
  EXPECT_EQ(c.Racine, "ZEM_STS");
  EXPECT_EQ(c.Nombre("PARAMETRES"), 1);
  // The count before at turns a missing element into an empty string, which fails the comparison
  // instead of throwing.
  EXPECT_EQ(c.Textes.count("UAJ") ? c.Textes.at("UAJ") : "", "0330001A");
  EXPECT_EQ(c.Textes.count("ANNEE_SCOLAIRE") ? c.Textes.at("ANNEE_SCOLAIRE") : "", "2026");
  EXPECT_EQ(c.Nombre("HORAIRE"), 1);
  // SA is the alternation inserted by SetUp for week 2.
  EXPECT_TRUE(c.Attributs.count("ALTERNANCE@CODE=SA"));
  // The session entry carries the establishment's number in its name and holds the folder, not the
  // file's full path.
  EXPECT_EQ(Registre::LireSession("Export STSWEB 0330001A"), FIO::Dossier(fichier));

  // The next export proposes the folder of this one.
  const std::string autre = dossier_.fichier("autre");
  std::filesystem::create_directories(autre);
  const Vue w = Lancer(autre, true);
  // The remembered folder and the unchanged name add up to the path of the file just written;
  // Lancer then moves this second export to another folder.
  EXPECT_EQ(w.Propose, fichier);
  EXPECT_TRUE(std::filesystem::exists(FIO::JoindreChemin(autre, nom)));
}

TEST_F(ExportSansAssistant, NothingIsWrittenWhenTheWindowIsCancelled) {
  ReglagesTemporaires reglages;
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(1);
  PatiencesScriptees patiences;
  const Vue v = Lancer("", true);
  // Shows first that the window did come up: without it Propose would be empty, and the checks for
  // absence below would prove nothing.
  EXPECT_EQ(FIO::NomSeul(v.Propose), "ZEM_vers_STS_0330001A_2026.xml");
  EXPECT_FALSE(std::filesystem::exists(v.Propose));
  EXPECT_TRUE(reponses.Messages().empty());
  // A cancelled export leaves no remembered folder either, so the next proposal does not change.
  EXPECT_TRUE(Registre::LireSession("Export STSWEB 0330001A").empty());
}

TEST_F(ExportSansAssistant, AnEstablishmentNumberOfSevenCharactersIsRefusedBeforeTheWindow) {
  ReglagesTemporaires reglages;
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(1);
  PatiencesScriptees patiences;
  // Seven characters, one short of the eight required: the last letter of SetUp's number is
  // dropped.
  ASSERT_TRUE(WinEtablissement::ModifierNumeroRNEEtablissementCourant("0330001"));
  int fenetres = 0;
  // The service is shared by the whole program, so the former one is kept and put back straight
  // after the call. No ASSERT stands between, since an early return would leave a lambda that
  // refers to the dead local fenetres.
  auto avant = ExportSTSWeb::Services.ChoisirFichier;
  ExportSTSWeb::Services.ChoisirFichier = [&](TImportExport&, std::string&) {
    ++fenetres;
    // Answers as a cancelled window would, so a wrong call is counted without an export following
    // it.
    return false;
  };
  WinCommandesMenus::ExecuterOperation("FrameChoixImportSTSWEB.Exporter", Exporter);
  ExportSTSWeb::Services.ChoisirFichier = avant;
  EXPECT_EQ(fenetres, 0);
  // ASSERT, because the first message is indexed right after.
  ASSERT_EQ(reponses.Messages().size(), 1u);
  // rfind from position 0 returns 0 exactly when the text begins with this sentence; what follows
  // it is free.
  EXPECT_EQ(reponses.Messages()[0].Texte.rfind(
                "Le numero de votre établissement ZEM (0330001) doit comporter 8 caractères.", 0),
            0u)
      << reponses.Messages()[0].Texte;
  EXPECT_EQ(reponses.Messages()[0].Titre, Traduction::Traduire("ImportExportTraitementEnEchec"));
  TImportExport ie;
  // No window gave a path here, so absence is checked at the name the export proposes by default.
  EXPECT_FALSE(std::filesystem::exists(ExportSTSWeb::NomFichierParDefaut(ie)));
  EXPECT_TRUE(Registre::LireSession("Export STSWEB 0330001").empty());
}

// The box of the window is the run's option: unticked, the courses that do
// not conform to the formations are left out; the file typed is the run's.
TEST_F(ExportSansAssistant, TheWindowsBoxAndFileBecomeTheRuns) {
  // Both directions are run. With false, the run starts without ignoring, the box shows ticked,
  // the test unticks it and the option becomes true; with true, each value is the opposite.
  for (const bool cocher : {false, true}) {
    SCOPED_TRACE(cocher);
    TImportExport ie;
    ie.Mode = 9;
    ie.Etablissement = etablissement_;
    // Starts the option opposite to the result expected, so a window that left it alone would fail
    // the last check.
    ie.IgnorerCoursNonConformes = cocher;
    const std::string tape = dossier_.fichier("tape.xml");
    SurFenetreModale([cocher, tape](QWidget* w) {
      auto* f = qobject_cast<TFicheExportation*>(w);
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(f->CtrlCheckBox->Checked(), !cocher);
      f->CtrlCheckBox->SetChecked(cocher);
      f->EditPath->SetText(tape);
      f->BtnExporter->click();
    });
    std::string fichier;
    // Calls the window's function directly: the typed path and the option are checked, and no
    // export is run from here.
    ASSERT_TRUE(FicExportSTSWeb::ChoisirFichier(ie, fichier));
    EXPECT_EQ(fichier, tape);
    EXPECT_EQ(ie.IgnorerCoursNonConformes, !cocher);
  }
}

// A base whose class, subject, mode and teacher have their national
// correspondents, with a group under a name STS-Web refuses: the file holds
// the class's service with its teacher and placed course, the group under
// the code made for it, and the run ends saying that group names changed.
TEST_F(ExportSansAssistant, AMatchedBasesFileHoldsItsServicesAndSaysTheGroupNamesChanged) {
  namespace RCR = WinRelationCoursRessource;
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  ASSERT_TRUE(WinClasse::CreerClasse("6A"));
  // The number is read straight after the creation, while the new record is the current one; the
  // same is done for the records created below.
  const std::uint32_t classe = WinClasse::Unite().NumeroCourant();
  TDivisionGEP& d = *WinDivisionGEP::Unite().Tampon();
  WinDivisionGEP::InitialiserDivisionGEP(d);
  d.Nom = "6A";
  d.Etablissement = etablissement_;
  ASSERT_TRUE(WinDivisionGEP::InsererDivisionGEPCourante());
  const std::uint32_t division = WinDivisionGEP::Unite().NumeroCourant();
  // The class is made current again because the national division is written to the current class.
  ASSERT_TRUE(WinClasse::AllerALaClasse(classe));
  ASSERT_TRUE(WinClasse::ModifierDivisionGEPClasseCourante(division));
  ASSERT_TRUE(WinMatiere::CreerMatiere("FRANC", "Français"));
  const std::uint32_t matiere = WinMatiere::Unite().NumeroCourant();
  // The walk brings the units to the national subject inserted by SetUp; its number is read as the
  // current one in the next statement.
  ASSERT_TRUE(WinMatiereGEP::ParcourirMatieresGEPDEtablissement(etablissement_, [] { return true; }));
  ASSERT_TRUE(WinRelationMatiereMatiereGEP::CreerRelationMatiereMatiereGEP(
      matiere, WinMatiereGEP::Unite().NumeroCourant(), "FRANC", "030201"));
  ASSERT_TRUE(WinModalite::AllerALaModaliteDeCode(WinModalite::CodeParDefaut()));
  const std::uint32_t cg = WinModalite::Unite().NumeroCourant();
  ASSERT_TRUE(WinModaliteGEP::CreerModaliteGEP("CG"));
  const std::uint32_t modaliteGEP = WinModaliteGEP::Unite().NumeroCourant();
  // Goes back to the default mode, whose number was kept in cg, before Modifier writes the
  // national mode into the current record.
  ASSERT_TRUE(WinModalite::AllerALaModalite(cg));
  ASSERT_TRUE(WinModalite::Unite().Modifier(WinModalite::ChampModaliteGEP, modaliteGEP));
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("DURAND", "Anne"));
  const std::uint32_t professeur = WinProfesseur::Unite().NumeroCourant();
  TProfesseurGEP& p = *WinProfesseurGEP::Unite().Tampon();
  WinProfesseurGEP::InitialiserProfesseurGEP(p);
  p.NumeroIndividu = "4521";
  p.Nom = "DURAND";
  p.Etablissement = etablissement_;
  ASSERT_TRUE(WinProfesseurGEP::InsererProfesseurGEPCourant());
  // The relation carries the same individual number as the national teacher inserted just above.
  ASSERT_TRUE(WinRelationProfesseurProfesseurGEP::CreerRelationProfesseurProfesseurGEP(
      professeur, WinProfesseurGEP::Unite().NumeroCourant(), "4521"));
  ASSERT_TRUE(WinGroupe::CreerGroupe("Grp d'anglais"));
  const std::uint32_t groupe = WinGroupe::Unite().NumeroCourant();
  // The group has one component, the class; 2 is the kind that goes with a class.
  ASSERT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(groupe, classe, 2));
  // Two hours of the class placed at the start of the week, two of the
  // group not placed.
  for (const bool duGroupe : {false, true}) {
    ASSERT_TRUE(WinCours::CreerCours(0, matiere, WinPonderation::NumeroPonderationParDefaut()));
    const std::uint32_t cours = WinCours::Unite().NumeroCourant();
    TCours& c = *WinCours::Unite().Tampon();
    c.Duree = 2;
    c.Modalite = cg;
    c.DomainePotentiel = annee;
    c.DomaineCours = annee;
    c.Periode = WinFrequence::SemaineAB;
    // The creation's own alternation stays when the base has none coded H.
    if (WinAlternance::AllerALAlternanceDeCode("H")) c.Alternance = WinAlternance::Unite().NumeroCourant();
    c.Etat = duGroupe ? 4 : 1;
    c.Place = duGroupe ? WinCours::PlaceNonPlace() : 0;
    // Writes the buffer's changes to the course before its resources are linked to it.
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
    // Both courses get the class and the teacher; the second gets the group as well.
    ASSERT_TRUE(RCR::CreerRelation(cours, classe, RCR::Classe, annee));
    ASSERT_TRUE(RCR::CreerRelation(cours, professeur, RCR::Professeur, annee));
    if (duGroupe) {
      ASSERT_TRUE(RCR::CreerRelation(cours, groupe, RCR::Groupe, annee));
    }
  }

  ReglagesTemporaires reglages;
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(1);
  PatiencesScriptees patiences;
  const std::string choisi = dossier_.fichier("choisi");
  std::filesystem::create_directories(choisi);
  Lancer(choisi, true);
  const std::string fichier = FIO::JoindreChemin(choisi, "ZEM_vers_STS_0330001A_2026.xml");
  ASSERT_TRUE(std::filesystem::exists(fichier));
  const Contenu c = ContenuDuFichier(fichier);
  EXPECT_EQ(c.Racine, "ZEM_STS");
  // Two courses give two services, each with the teacher, hence two ENSEIGNANT; the unplaced one
  // gives no COURS, which leaves one.
  for (const auto& [element, nombre] : {std::pair{"DIVISION", 1}, std::pair{"GROUPE", 1}, std::pair{"SERVICE", 2},
                                        std::pair{"ENSEIGNANT", 2}, std::pair{"COURS", 1}})
    EXPECT_EQ(c.Nombre(element), nombre) << element;
  // The texts are gathered so that a failure can print them all; the warning has to be among them,
  // wherever it comes.
  std::vector<std::string> textes;
  for (const MessageRecu& m : reponses.MessagesAffiches()) textes.push_back(m.Texte);
  EXPECT_NE(std::find(textes.begin(), textes.end(),
                      "ATTENTION, des noms de groupe ont été modifiés pour permettre le transfert vers SCONET"),
            textes.end())
      << ::testing::PrintToString(textes);
}

}  // namespace
}  // namespace zem::tests
