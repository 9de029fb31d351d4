// The export wizard to STS-Web driven headless on the generated collège
// matched with its own national file: the year and number page, the pages
// that pass going on at once and those that fail stopping with their
// extraction, the steps of a public and of a private establishment, the
// group-correction list, the choices of the formations page, the file
// written with its memo, and the menu's command.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <map>
#include <set>

#include "exchange/gep/export/DBFDeVIZ.h"
#include "exchange/gep/import/GEPdeDBF.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/stsweb/ArticleProgramme.h"
#include "exchange/stsweb/ImportExport.h"
#include "exchange/stsweb/export/ExportSTSWeb.h"
#include "exchange/stsweb/export/ecrans/FicSTSWEBAssistantExport.h"
#include "framework/DateHeure.h"
#include "framework/FIO.h"
#include "generateur/DossierGep.h"
#include "generateur/FichierSTSWeb.h"
#include "generateur/Generateur.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationProfAHE.h"
#include "model/resources/WinAHE.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/WinFichier.h"
#include "support/ApplicationEcrans.h"
#include "support/DossierTemporaire.h"
#include "support/ReglagesTemporaires.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Etape.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinEdit.h"
#include "ui/skin/XebsSkinGauge.h"

namespace zem::tests {
namespace {

namespace Gen = generateur;

class AssistantExportSTSWeb : public ::testing::Test {
 protected:
  void SetUp() override {
    ApplicationEcrans();
    FIO::DefinirDossierProgramme(FIO::DepuisChemin(dossier_.chemin() / "programme") + "/");
    Gen::NouvelleBase(0);
    std::string erreur;
    ASSERT_TRUE(Gen::Generer(1, Gen::College(), base_, &erreur)) << erreur;
    ASSERT_TRUE(Gen::AjouterFormations(base_, &erreur)) << erreur;
    ASSERT_TRUE(Gen::DonnerIdentiteEtablissement(false));
    WinPreference::InfosBaseCourante().PlacesParHeure =
        WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParHeure;
    const std::string fichier = dossier_.fichier("College-STS.xml");
    ASSERT_TRUE(Gen::EcrireFichierSTSWeb(fichier, base_, &erreur)) << erreur;
    WinFichier::Services.ChoisirFichier = [fichier](const WinFichier::TDialogueFichier&,
                                                    std::string& nom) {
      nom = fichier;
      return true;
    };
    ArticleProgramme::Services.DureeGEPVersDuree = &GEPdeDBF::DureeGEPVersDuree;
    {
      TImportExport correspondances;
      ASSERT_TRUE(correspondances.Importer(0, 3));
    }
    WinFichier::Services.ChoisirFichier = nullptr;
    reponses_.ReponseParDefaut(1);
    etablissement_ = WinEtablissement::NumeroEtablissementPrincipal();
    ASSERT_TRUE(WinEtablissement::AllerALEtablissement(etablissement_));
    ie_.Mode = 8;
    ie_.Etablissement = etablissement_;
    ie_.MultiEtablissement = WinEtablissement::EstMultiEtablissement();
  }
  void TearDown() override {
    WinFichier::Services.ChoisirFichier = nullptr;
    ArticleProgramme::Services.DureeGEPVersDuree = nullptr;
    MultiFichier::FichiersZEM().Vider();
    Gen::LibererBase(0);
    NetBase::BaseCourante = 0;
    NetBases::FichierCourant.clear();
    FIO::DefinirDossierProgramme("");
  }

  std::unique_ptr<TFicheSTSWEBAssistantExport> Fiche() {
    auto f = std::make_unique<TFicheSTSWEBAssistantExport>();
    f->ImportExport = &ie_;
    f->Etablissement = etablissement_;
    f->FormShow();
    return f;
  }
  // The wizard with the pages before `feuille` gone through by "next"
  // (the check of each page that stops pressed on by its "next").
  std::unique_ptr<TFicheSTSWEBAssistantExport> FicheSur(const std::string& feuille) {
    auto f = Fiche();
    for (int i = 0; i < 14 && Feuille(*f) != feuille &&
                    f->PageCourante < static_cast<int>(f->Pages.size()) - 1;
         ++i)
      f->AllerALaPage(1);
    EXPECT_EQ(Feuille(*f), feuille);
    return f;
  }
  static std::string Feuille(const TFicheSTSWEBAssistantExport& f) {
    QWidget* w = f.FeuilleAffichee();
    return w ? DepuisQString(w->objectName()) : std::string();
  }

  // The teaching courses that are not children, and whether each is extracted.
  static std::map<std::uint32_t, bool> ExtractionsCours() {
    std::map<std::uint32_t, bool> cours;
    for (auto c = WinCours::Unite().Vue().Curseur(0); c.Suivant();)
      if (c->StatutCours == WinCours::Enseignement && c->Parente != WinCours::CoursFils)
        cours[c.Numero()] = c->EstExtrait;
    return cours;
  }
  static void SupprimerCours(const std::vector<std::uint32_t>& cours) {
    for (const std::uint32_t c : cours)
      if (WinCours::Unite().Existe(c)) {
        ASSERT_TRUE(WinCours::Unite().Supprimer(c, true)) << c;
      }
  }
  // The teachers' AHE links that STS-Web refuses, removed.
  static void SupprimerAHENonConformes(const std::vector<std::uint32_t>& professeurs) {
    for (const std::uint32_t p : professeurs) {
      std::vector<std::uint32_t> liens;
      WinRelationProfAHE::ParcourirAHEDeProfesseur(p, [&] {
        liens.push_back(WinRelationProfAHE::Unite().NumeroCourant());
        return false;
      });
      for (const std::uint32_t l : liens)
        ASSERT_TRUE(WinRelationProfAHE::Unite().Supprimer(l, true));
    }
  }
  static bool Rouge(const QLabel* l) {
    return l->palette().color(QPalette::WindowText) == QColor(Qt::red);
  }

  DossierTemporaire dossier_;
  ReglagesTemporaires reglages_;
  ReponsesScriptees reponses_;
  PatiencesScriptees patiences_;
  Gen::TBaseGeneree base_;
  TImportExport ie_;
  std::uint32_t etablissement_ = 0;
};

namespace RCR = WinRelationCoursRessource;

// The first page: a base whose year and number agree with the national
// data goes to the welcome page without showing it; otherwise the page
// shows both, the wrong one in red with the button that changes it, and
// only closing is left.
TEST_F(AssistantExportSTSWeb, TheYearAndNumberPageShowsOnlyWhatDiffers) {
  ASSERT_TRUE(WinEtablissement::AllerALEtablissement(etablissement_));
  const TEtablissement e = *WinEtablissement::Unite().Tampon();
  const std::string rne = e.NumeroRNE.str();
  ASSERT_EQ(rne.size(), 8u);
  int annee = 0, mois = 0, jour = 0;
  DecodeDate(WinPreference::InfosBaseCourante().DateDebutAnnee, annee, mois, jour);
  struct Cas {
    const char* nom;
    std::string rne, rneSTS;
    int anneeSTS;
    const char* feuille;
    bool anneeRouge, boutonAnnee, anneeSTSCachee, rneRouge, boutonRNE, rneSTSCache;
    const char* onglet;  // of the parameters the enabled button opens
  };
  const Cas cas[] = {
      {"both agree", rne, rne, annee, "PA_Accueil", false, false, false, false, false, false,
       nullptr},
      {"another year", rne, rne, annee - 1, "PA_AnneeRNE", true, true, false, false, false, false,
       "ANNEESCO"},
      {"a number of 7 characters, no national one", rne.substr(0, 7), "", 0, "PA_AnneeRNE", false,
       false, true, true, true, true, "IDENT"},
      {"another national number", rne, "0999999Z", annee, "PA_AnneeRNE", false, false, false, true,
       true, false, "IDENT"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ASSERT_TRUE(WinEtablissement::AllerALEtablissement(etablissement_));
    ASSERT_TRUE(WinEtablissement::ModifierNumeroRNEEtablissementCourant(c.rne));
    ASSERT_TRUE(WinEtablissement::ModifierNumeroRNESTSEtablissementCourant(c.rneSTS));
    ASSERT_TRUE(WinEtablissement::ModifierAnneeScolaireSTSEtablissementCourant(c.anneeSTS));
    auto f = Fiche();
    EXPECT_EQ(Feuille(*f), c.feuille);
    if (std::string(c.feuille) == "PA_Accueil") {
      // Passed without being shown: the step index never left level 0.
      EXPECT_EQ(f->EtapeAssistant->Niveau(), 0);
      EXPECT_FALSE(f->BtnSuivant->isHidden());
      EXPECT_FALSE(f->BtnFermer->isHidden());
      continue;
    }
    EXPECT_EQ(f->EtapeAssistant->Niveau(), 1);
    EXPECT_TRUE(f->BtnSuivant->isHidden());
    EXPECT_FALSE(f->BtnFermer->isHidden());
    EXPECT_EQ(DepuisQString(f->LabeCtrlAnneeZEM->text()),
              "Année scolaire dans ZEM : " + std::to_string(annee));
    EXPECT_EQ(DepuisQString(f->LabeCtrlRNEZEM->text()), "Numéro dans ZEM : " + c.rne);
    EXPECT_EQ(Rouge(f->LabeCtrlAnneeZEM), c.anneeRouge);
    EXPECT_EQ(f->BtnChangerAnneeScolaire->isEnabled(), c.boutonAnnee);
    EXPECT_EQ(f->LabeCtrlAnneeSTS->isHidden(), c.anneeSTSCachee);
    EXPECT_EQ(Rouge(f->LabeCtrlRNEZEM), c.rneRouge);
    EXPECT_EQ(f->BtnChangerRNE->isEnabled(), c.boutonRNE);
    EXPECT_EQ(f->LabeCtrlRNESTS->isHidden(), c.rneSTSCache);
    (c.boutonAnnee ? f->BtnChangerAnneeScolaire : f->BtnChangerRNE)->click();
    EXPECT_EQ(f->ModalResult(), 2);
    EXPECT_EQ(f->GroupeParametres, "ETAB");
    EXPECT_EQ(f->OngletParametres, c.onglet);
  }
}

// A public establishment has no contract page and numbers the file and
// writing steps 8 and 9; a private one 9 and 10, its contracts 8.
TEST_F(AssistantExportSTSWeb, TheStepsOfAPublicAndOfAPrivateEstablishment) {
  struct Cas {
    std::uint8_t statut;
    int contrat, fichier, ecriture, etapes;
    const char* huitieme;
  };
  const Cas cas[] = {{0, -2, 8, 9, 9, "8. Choix du fichier"},
                     {1, 8, 9, 10, 10, "8. Contrats des groupes"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.statut));
    ASSERT_TRUE(
        WinEtablissement::AllerALEtablissement(WinEtablissement::NumeroEtablissementPrincipal()));
    ASSERT_TRUE(WinEtablissement::ModifierStatutEtablissementCourant(c.statut));
    TFicheSTSWEBAssistantExport f;
    const auto etape = [&f](QWidget* feuille) {
      for (const TDefinitionComportementPage& p : f.Pages)
        if (p.Feuille == feuille) return p.Etape;
      return INT_MIN;
    };
    EXPECT_EQ(etape(f.PA_CtrlContratGroupe), c.contrat);
    EXPECT_EQ(etape(f.PA_ChoixFichier), c.fichier);
    EXPECT_EQ(etape(f.PA_EcritureFichier), c.ecriture);
    EXPECT_EQ(f.EtapeAssistant->NombreEtapes(), c.etapes);
    EXPECT_EQ(DepuisQString(f.EtapeAssistant->Titre(8)->text()), c.huitieme);
    EXPECT_EQ(DepuisQString(f.LabelChoixFichierTitre->text())
                  .rfind("ETAPE " + std::to_string(c.fichier) + ". ", 0),
              0u);
    EXPECT_EQ(DepuisQString(f.LabelEcritureFichierTitre->text())
                  .rfind("ETAPE " + std::to_string(c.ecriture) + ". ", 0),
              0u);
  }
}

// The base corrected as the user corrects it between runs: each run
// passes the pages corrected at once and stops on the next fault, whose
// records the extraction marks, the others cleared.
TEST_F(AssistantExportSTSWeb, EachFailingPageStopsWithItsExtraction) {
  // Courses: exactly the courses the run cannot transfer, the whole year
  // shown first when the base has periods.
  ASSERT_GT(WinPeriode::Unite().Nombre(), 1u);
  const TypeDomaineHebdomadaire semaines = WinDomaine::SemainesSelectionnees;
  WinDomaine::SemainesSelectionnees = TypeDomaineHebdomadaire::Intervalle(1, 10);
  std::vector<std::uint32_t> nonTransferables;
  {
    auto f = Fiche();
    EXPECT_EQ(Feuille(*f), "PA_Accueil");
    f->BtnSuivant->click();
    ASSERT_EQ(Feuille(*f), "PA_CtrlCours");
    EXPECT_EQ(f->EtapeAssistant->Niveau(), 2);
    nonTransferables = f->CoursNonConformes;
    ASSERT_FALSE(nonTransferables.empty());
    for (const std::uint32_t c : nonTransferables) {
      ASSERT_TRUE(WinCours::Unite().AllerA(c));
      EXPECT_EQ(ExportSTSWeb::EtatExportCours(ie_, true), 1) << c;
    }
    for (const auto& [c, extrait] : ExtractionsCours()) {
      ASSERT_TRUE(WinCours::Unite().AllerA(c));
      if (ExportSTSWeb::EtatExportCours(ie_, true) == 1) {
        EXPECT_NE(std::find(nonTransferables.begin(), nonTransferables.end(), c),
                  nonTransferables.end())
            << c;
      }
    }
    EXPECT_EQ(DepuisQString(f->LabelCtrlCoursResultat->text()),
              "Votre base comporte " + std::to_string(nonTransferables.size()) +
                  " cours non transférables dans SCONET.");
    EXPECT_EQ(DepuisQString(f->LabelCtrlCoursJauge->text()), "Contrôle terminé");
    EXPECT_EQ(f->JaugeCtrlCours->Value(), 100);
    EXPECT_FALSE(f->PanelCtrlCoursResultat->isHidden());
    EXPECT_EQ(f->BtnFermer->Caption(), "Interrompre l'export vers SCONET");
    EXPECT_EQ(f->BtnSuivant->Caption(), "Extraire les cours non transférables");
    f->BtnSuivant->click();
    EXPECT_EQ(f->ModalResult(), 1);
    EXPECT_EQ(f->GroupeAffiche + "." + f->OngletAffiche, "ZEM.COURS");
  }
  EXPECT_TRUE(WinDomaine::SemainesSelectionnees == WinDomaine::AnneeComplete);
  EXPECT_EQ(WinDomaine::PeriodeSelectionnee, WinPeriode::NumeroPeriodeAnneeComplete());
  WinDomaine::SemainesSelectionnees = semaines;
  for (const auto& [c, extrait] : ExtractionsCours())
    EXPECT_EQ(extrait, std::find(nonTransferables.begin(), nonTransferables.end(), c) !=
                           nonTransferables.end())
        << c;

  // Subjects, teachers and classes without their national record: a
  // course's teacher replaced by one STS-Web does not know, a class
  // without its division. Shown in the GEP work group.
  SupprimerCours(nonTransferables);
  std::uint32_t inconnu = 0, ancien = 0, classe = 0, lienClasse = 0, ancienneClasse = 0;
  {
    std::uint32_t cours = 0;
    for (const auto& [c, extrait] : ExtractionsCours())
      if (RCR::RelationsDuCours(c, RCR::Professeur).size() == 1 &&
          RCR::RelationsDuCours(c, RCR::Classe).size() == 1) {
        cours = c;
        break;
      }
    ASSERT_NE(cours, 0u);
    const std::uint32_t lien = RCR::RelationsDuCours(cours, RCR::Professeur).front();
    ancien = RCR::RessourceRelation(lien);
    ASSERT_TRUE(RCR::Unite().AllerA(lien));
    ASSERT_TRUE(RCR::Unite().SupprimerCourant(true));
    ASSERT_TRUE(WinProfesseur::CreerProfesseur("ZZINCONNU", "Aline"));
    inconnu = WinProfesseur::Unite().NumeroCourant();
    ASSERT_TRUE(RCR::CreerRelation(cours, inconnu, RCR::Professeur, WinDomaine::AnneeComplete));
    // The course's class replaced by one the national data do not have.
    lienClasse = RCR::RelationsDuCours(cours, RCR::Classe).front();
    ancienneClasse = RCR::RessourceRelation(lienClasse);
    ASSERT_TRUE(WinClasse::CreerClasse("ZZ9"));
    classe = WinClasse::Unite().NumeroCourant();
    ASSERT_TRUE(RCR::Unite().AllerA(lienClasse));
    ASSERT_TRUE(RCR::ModifierRessourceRelationCourante(classe, RCR::Classe));
  }
  {
    auto f = Fiche();
    f->BtnSuivant->click();
    ASSERT_EQ(Feuille(*f), "PA_CtrlConformite");
    EXPECT_TRUE(f->MatieresNonConformes.empty());
    EXPECT_EQ(f->ProfesseursNonConformes, std::vector<std::uint32_t>{inconnu});
    EXPECT_EQ(f->ClassesNonConformes, std::vector<std::uint32_t>{classe});
    EXPECT_EQ(DepuisQString(f->LabelCtrlConformiteNbProfesseurs->text()), "1");
    EXPECT_EQ(DepuisQString(f->LabelCtrlConformiteMaxClasses->text()),
              std::to_string(WinClasse::Unite().Nombre() - 1));
    EXPECT_EQ(f->BtnSuivant->Caption(), "Extraire toutes les données non conformes");
    f->BtnSuivant->click();
    EXPECT_EQ(f->ModalResult(), 1);
    EXPECT_EQ(f->GroupeAffiche + "." + f->OngletAffiche, "GEP.PROF");
  }
  EXPECT_TRUE(WinProfesseur::Unite().Vue()[inconnu].EstExtrait);
  EXPECT_FALSE(WinProfesseur::Unite().Vue()[ancien].EstExtrait);
  EXPECT_TRUE(WinClasse::Unite().Vue()[classe].EstExtraite);

  // The teachers' AHE: shown in the main work group.
  ASSERT_TRUE(WinProfesseur::Unite().Supprimer(inconnu, true));
  std::vector<std::uint32_t> ahe;
  {
    auto f = Fiche();
    // The class left without division: conformity stops again until the
    // course has its class back.
    f->BtnSuivant->click();
    ASSERT_EQ(Feuille(*f), "PA_CtrlConformite");
    EXPECT_EQ(f->ProfesseursNonConformes, std::vector<std::uint32_t>{});
  }
  ASSERT_TRUE(RCR::Unite().AllerA(lienClasse));
  ASSERT_TRUE(RCR::ModifierRessourceRelationCourante(ancienneClasse, RCR::Classe));
  {
    auto f = Fiche();
    f->BtnSuivant->click();
    ASSERT_EQ(Feuille(*f), "PA_CtrlARE");
    ahe = f->ProfesseursNonConformes;
    ASSERT_FALSE(ahe.empty());
    for (const std::uint32_t p : ahe) {
      bool refuse = false;
      WinRelationProfAHE::ParcourirAHEDeProfesseur(p, [&] {
        const TRelationProfAHE& l = *WinRelationProfAHE::Unite().Tampon();
        const TAHE& a = WinAHE::Unite().Vue()[l.AHE];
        refuse = refuse || (l.DureeAHE > 0 && a.Genre == WinAHE::GenreEtablissement &&
                            (!a.DepuisGEP || a.Code.str().empty()));
        return false;
      });
      EXPECT_TRUE(refuse) << p;
    }
    EXPECT_TRUE(ie_.ControleMarque(5));
    EXPECT_EQ(DepuisQString(f->LabelCtrlAREResultat->text()),
              "Votre base comporte " + std::to_string(ahe.size()) +
                  " professeurs avec des AHEs non conformes.");
    EXPECT_EQ(f->BtnSuivant->Caption(), "Extraire les professeurs concernés");
    f->BtnSuivant->click();
    EXPECT_EQ(f->GroupeAffiche + "." + f->OngletAffiche, "ZEM.PROF");
  }
  for (auto p = WinProfesseur::Unite().Vue().Curseur(0); p.Suivant();)
    EXPECT_EQ(p->EstExtrait, std::find(ahe.begin(), ahe.end(), p.Numero()) != ahe.end())
        << p.Numero();

  // The courses against the formations: the third choice holds "next"
  // back; the extraction is on the close button.
  SupprimerAHENonConformes(ahe);
  {
    auto f = Fiche();
    f->BtnSuivant->click();
    ASSERT_EQ(Feuille(*f), "PA_CtrlMEF");
    const std::vector<std::uint32_t> mef = f->CoursNonConformes;
    ASSERT_FALSE(mef.empty());
    EXPECT_TRUE(f->RadioButtonCtrlMEFExport->isChecked());
    EXPECT_EQ(f->BtnFermer->Caption(), "Extraire les cours non conformes");
    EXPECT_EQ(f->BtnSuivant->Caption(), "Suivant >");
    struct Choix {
      QRadioButton* bouton;
      bool suivant, ignorer;
    };
    for (const Choix& c : {Choix{f->RadioButtonCtrlMEFCorriger, false, false},
                           Choix{f->RadioButtonCtrlMEFIgnore, true, true},
                           Choix{f->RadioButtonCtrlMEFCorriger, false, true},
                           Choix{f->RadioButtonCtrlMEFExport, true, false}}) {
      c.bouton->click();
      EXPECT_EQ(f->BtnSuivant->isEnabled(), c.suivant) << DepuisQString(c.bouton->objectName());
      EXPECT_EQ(ie_.IgnorerCoursNonConformes, c.ignorer) << DepuisQString(c.bouton->objectName());
    }
    f->BtnFermer->click();
    EXPECT_EQ(f->ModalResult(), 1);
    for (const auto& [c, extrait] : ExtractionsCours())
      EXPECT_EQ(extrait, std::find(mef.begin(), mef.end(), c) != mef.end()) << c;
  }
  // A run that leaves them out starts on that choice.
  ie_.IgnorerCoursNonConformes = true;
  auto f = FicheSur("PA_CtrlMEF");
  EXPECT_TRUE(f->RadioButtonCtrlMEFIgnore->isChecked());
  EXPECT_TRUE(f->BtnSuivant->isEnabled());
}

// The group names: "next" passes over the correction list, which only its
// button shows; a group of 120 students with a name STS-Web takes is
// listed with 99 as the head count sent; "next" on the list goes on.
TEST_F(AssistantExportSTSWeb, TheCorrectionListIsShownOnlyByItsButton) {
  std::uint32_t grand = 0;
  for (auto g = WinGroupe::Unite().Vue().Curseur(0); g.Suivant();)
    if (g.Numero() != UniteTable::NumeroParDefautDe("GROUPE") && g->GroupeGEP == 0) {
      grand = g.Numero();
      break;
    }
  ASSERT_NE(grand, 0u);
  ASSERT_TRUE(WinGroupe::AllerAuGroupe(grand));
  ASSERT_TRUE(WinGroupe::ModifierNomGroupeCourant("GRPANG"));
  ASSERT_TRUE(WinGroupe::ModifierEffectifGroupeCourant(120));
  for (const bool liste : {false, true}) {
    SCOPED_TRACE(liste);
    auto f = FicheSur("PA_CtrlGroupe");
    EXPECT_EQ(f->BtnFermer->Caption(), "Fermer");
    EXPECT_EQ(f->BtnSuivant->Caption(), "Suivant >");
    EXPECT_FALSE(f->PanelCtrlGroupeResultat->isHidden());
    EXPECT_EQ(DepuisQString(f->LabelCtrlGroupe05->text()).rfind("Nombre de groupe modifiés : ", 0),
              0u);
    if (liste) {
      f->BtnCtrlGroupeShow->click();
      ASSERT_EQ(Feuille(*f), "PA_CorrectionGroupe");
      EXPECT_EQ(f->EtapeAssistant->Niveau(), 7);
      EXPECT_TRUE(f->RadioCorrectionGroupeNon->isChecked());
      ASSERT_EQ(f->CellulesCorrection.size() % 4, 0u);
      ASSERT_GE(f->CellulesCorrection.size(), 8u);
      EXPECT_EQ(std::vector<std::string>(f->CellulesCorrection.begin() + 4,
                                         f->CellulesCorrection.begin() + 8),
                (std::vector<std::string>{"Nom", "Eff.", "Nom", "Eff."}));
      std::vector<std::string> ligne;
      for (std::size_t k = 8; k < f->CellulesCorrection.size(); k += 4)
        if (f->CellulesCorrection[k] == "GRPANG")
          ligne.assign(f->CellulesCorrection.begin() + static_cast<long>(k),
                       f->CellulesCorrection.begin() + static_cast<long>(k) + 4);
      EXPECT_EQ(ligne, (std::vector<std::string>{"GRPANG", "120", "GRPANG", "99"}));
      // Only groups whose name changes or whose head count is too big.
      for (std::size_t k = 8; k < f->CellulesCorrection.size(); k += 4)
        EXPECT_TRUE(f->CellulesCorrection[k] != f->CellulesCorrection[k + 2] ||
                    f->CellulesCorrection[k + 3] == "99")
            << f->CellulesCorrection[k];
      f->RadioCorrectionGroupeOui->click();
      EXPECT_TRUE(ie_.CorrigerGroupes);
    }
    f->BtnSuivant->click();
    // A public establishment: no contract page.
    EXPECT_EQ(Feuille(*f), "PA_ChoixFichier");
    EXPECT_EQ(f->EtapeAssistant->Niveau(), 8);
  }
}

// The group names' count and codes come from the national groups and
// divisions themselves, whatever records of the national tables are current
// when the page runs: a national group that fits a group and that nobody
// is linked to leaves its name as it is; one of the same name that another
// group is linked to puts "_" in front, one more group renamed.
TEST_F(AssistantExportSTSWeb, TheGroupNamesPageCountsTheSameWhateverTheNationalRecordsCurrent) {
  namespace GC = WinRelationGroupeComposante;
  // Two exported groups made of classes that have their national divisions.
  std::vector<std::pair<std::uint32_t, std::vector<std::uint32_t>>> choisis;  // group, divisions
  for (auto g = WinGroupe::Unite().Vue().Curseur(0); g.Suivant() && choisis.size() < 2;) {
    if (g.Numero() == UniteTable::NumeroParDefautDe("GROUPE") || g->GroupeGEP != 0 ||
        !WinGroupe::AllerAuGroupe(g.Numero()) || !DBFDeVIZ::GroupeCourantExporte(false))
      continue;
    std::vector<std::uint32_t> divisions;
    bool classes = true;
    GC::ParcourirComposantesDuGroupe(g.Numero(), [&](std::uint8_t genre, std::uint32_t n) {
      const std::uint32_t d = genre == GC::GenreClasse ? WinClasse::Unite().Vue()[n].DivisionGEP : 0;
      classes = classes && d != 0;
      divisions.push_back(d);
      return false;
    });
    if (classes && !divisions.empty()) choisis.emplace_back(g.Numero(), divisions);
  }
  ASSERT_EQ(choisis.size(), 2u);
  const std::uint32_t arabe = choisis[0].first, latin = choisis[1].first;
  ASSERT_TRUE(WinGroupe::AllerAuGroupe(arabe));
  ASSERT_TRUE(WinGroupe::ModifierNomGroupeCourant("Arabe"));
  ASSERT_TRUE(WinGroupe::AllerAuGroupe(latin));
  ASSERT_TRUE(WinGroupe::ModifierNomGroupeCourant("Latin"));

  // The page's count and the two groups' codes.
  const auto controler = [&](std::uint32_t groupeGEPCourant) {
    ie_.Correspondances.clear();
    ie_.Controles = 0;
    auto f = Fiche();
    WinGroupeGEP::Unite().AllerA(groupeGEPCourant);
    EXPECT_EQ(WinGroupeGEP::Unite().NumeroCourant(), groupeGEPCourant);
    f->EntreeCtrlGroupe();
    f->ControleGroupe();
    EXPECT_EQ(WinGroupeGEP::Unite().NumeroCourant(), groupeGEPCourant);
    return DepuisQString(f->LabelCtrlGroupe05->text()) + " " + ie_.Correspondances[arabe] + " " +
           ie_.Correspondances[latin];
  };
  const std::string avant = controler(0);
  const std::string prefixe = "Nombre de groupe modifiés : ";
  ASSERT_EQ(avant.rfind(prefixe, 0), 0u) << avant;
  const int modifies = std::stoi(avant.substr(prefixe.size()));
  EXPECT_EQ(avant, prefixe + std::to_string(modifies) + " ARABE LATIN");

  ASSERT_TRUE(WinGroupeGEP::CreerGroupeGEP(etablissement_, "ARABE"));
  const std::uint32_t arabeGEP = WinGroupeGEP::Unite().NumeroCourant();
  for (const std::uint32_t d : choisis[0].second)
    ASSERT_TRUE(WinRelationGroupeDivisionGEP::CreerRelationGroupeDivisionGEP(true, arabeGEP, d));
  ASSERT_TRUE(WinGroupeGEP::CreerGroupeGEP(etablissement_, "LATIN"));
  const std::uint32_t latinGEP = WinGroupeGEP::Unite().NumeroCourant();
  for (const std::uint32_t d : choisis[1].second)
    ASSERT_TRUE(WinRelationGroupeDivisionGEP::CreerRelationGroupeDivisionGEP(true, latinGEP, d));
  ASSERT_TRUE(WinGroupe::CreerGroupe("Latin lié"));
  ASSERT_TRUE(WinGroupe::ModifierGroupeGEPGroupeCourant(latinGEP));
  const std::string attendu = prefixe + std::to_string(modifies + 1) + " ARABE _LATIN";
  for (const std::uint32_t courant : {0u, latinGEP, arabeGEP})
    EXPECT_EQ(controler(courant), attendu) << "current national group " << courant;
}

// In a private establishment, the groups whose contract the national
// divisions of their classes cannot give are extracted and shown in the
// main work group's groups.
TEST_F(AssistantExportSTSWeb, TheContractsPageOfAPrivateEstablishmentExtractsItsGroups) {
  ASSERT_TRUE(
      WinEtablissement::AllerALEtablissement(WinEtablissement::NumeroEtablissementPrincipal()));
  ASSERT_TRUE(WinEtablissement::ModifierStatutEtablissementCourant(1));
  ASSERT_TRUE(WinEtablissement::AllerALEtablissement(etablissement_));
  // The teachers' AHE made acceptable, as the user must before going on.
  SupprimerAHENonConformes(FicheSur("PA_CtrlARE")->ProfesseursNonConformes);
  auto f = FicheSur("PA_CtrlContratGroupe");
  ASSERT_TRUE(f->ProfesseursNonConformes.empty());
  EXPECT_EQ(f->EtapeAssistant->Niveau(), 8);
  const std::vector<std::uint32_t> groupes = f->GroupesNonConformes;
  ASSERT_FALSE(groupes.empty());
  for (const std::uint32_t g : groupes) {
    ASSERT_TRUE(WinGroupe::AllerAuGroupe(g));
    EXPECT_TRUE(ExportSTSWeb::ContratGroupeNonConforme(ie_, true)) << g;
  }
  EXPECT_EQ(DepuisQString(f->PanelCtrlContratResultat01->text()),
            "Votre base comporte " + std::to_string(groupes.size()) + " groupes non conformes.");
  EXPECT_EQ(f->BtnSuivant->Caption(), "Extraire les groupes non conformes");
  f->BtnSuivant->click();
  EXPECT_EQ(f->ModalResult(), 1);
  EXPECT_EQ(f->GroupeAffiche + "." + f->OngletAffiche, "ZEM.GROUPE");
  for (auto g = WinGroupe::Unite().Vue().Curseur(0); g.Suivant();)
    EXPECT_EQ(g->EstExtrait, std::find(groupes.begin(), groupes.end(), g.Numero()) != groupes.end())
        << g.Numero();
}

// The file page proposes the default name; the writing page writes it,
// says so and lists in its memo what the run left out.
TEST_F(AssistantExportSTSWeb, TheLastPagesWriteTheFileAndListWhatWasLeftOut) {
  auto f = FicheSur("PA_ChoixFichier");
  EXPECT_EQ(f->BtnSuivant->Caption(), "Ecrire le fichier XML");
  EXPECT_EQ(f->NomFichier, ExportSTSWeb::NomFichierParDefaut(ie_));
  EXPECT_EQ(f->EditChoixFichierFilePath->Text(), f->NomFichier);
  f->NomFichier = dossier_.fichier("sortie.xml");
  f->BtnSuivant->click();
  ASSERT_EQ(Feuille(*f), "PA_EcritureFichier");
  EXPECT_TRUE(std::filesystem::exists(f->NomFichier));
  EXPECT_EQ(DepuisQString(f->LabelEcritureFichier01->text()),
            "La procédure d'export pour SCONET est terminée dans ZEM");
  EXPECT_EQ(f->EditEcritureFichier->Text(), f->NomFichier);
  EXPECT_EQ(f->BtnFermer->Caption(), "Terminer");
  EXPECT_FALSE(f->BtnFermer->isHidden());
  EXPECT_TRUE(f->BtnSuivant->isHidden());
  // The collège has a teacher principal of two classes.
  ASSERT_TRUE(ie_.ControleMarque(7));
  EXPECT_EQ(DepuisQString(f->MemoResultatInfos->toPlainText()),
            "Un professeur d'un établissement en zone non sensible peut être professeur principal "
            "d'1 seule classe.");
  EXPECT_FALSE(f->MemoResultatInfos->isHidden());
  // The memo's lines by the run's checks, in their order.
  struct Cas {
    std::uint8_t controles;
    std::string memo;
  };
  const std::string ponderation = "3 cours ont une pondération nulle. Ces cours ont été ignorés.";
  const std::string are =
      "Certaines ARES n'ont pas été exportées car les AREs négatifs ne sont pas admis dans SCONET";
  const std::string classe =
      "Une classe d'un établissement en zone non sensible ne peut avoir plus d'1 professeur "
      "principal.";
  const std::string prof =
      "Un professeur d'un établissement en zone non sensible peut être professeur principal d'1 "
      "seule classe.";
  const Cas cas[] = {
      {0, ""},
      // Bits 0, 1, 2 and 5 have their messages elsewhere.
      {0x27, ""},
      {0xD8, ponderation + "\n" + are + "\n" + classe + "\n" + prof},
      {0x48, are + "\n" + classe},
  };
  ie_.NombreCoursIgnores = 3;
  for (const Cas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.controles));
    ie_.Controles = c.controles;
    f->RemplirMemoResultats();
    EXPECT_EQ(DepuisQString(f->MemoResultatInfos->toPlainText()), c.memo);
    EXPECT_EQ(f->MemoResultatInfos->isHidden(), c.memo.empty());
  }
}

// The menu's item of the wizard is enabled once the wizard's module has
// installed its operation, and opens the wizard for the base's
// establishment.
TEST_F(AssistantExportSTSWeb, TheMenusCommandOpensTheWizard) {
  EXPECT_TRUE(WinCommandesMenus::OperationDefinie("TFicheSTSWEBAssistantExport.Executer"));
  EXPECT_TRUE(WinCommandesMenus::Construite("ExporteraveclassistantSTSWEBClick"));
  bool ouvert = false;
  SurFenetreModale([&](QWidget* w) {
    auto* f = qobject_cast<TFicheSTSWEBAssistantExport*>(w);
    ASSERT_NE(f, nullptr);
    ouvert = true;
    EXPECT_EQ(f->Caption(), "SCONET plus facile avec ZEM");
    EXPECT_EQ(f->Etablissement, etablissement_);
    ASSERT_NE(f->ImportExport, nullptr);
    EXPECT_EQ(f->ImportExport->Mode, 8);
    EXPECT_EQ(Feuille(*f), "PA_Accueil");
    f->BtnFermer->click();
  });
  ASSERT_TRUE(WinCommandesMenus::Executer("ExporteraveclassistantSTSWEBClick", 0));
  EXPECT_TRUE(ouvert);
}

}  // namespace
}  // namespace zem::tests
