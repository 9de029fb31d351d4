// The export dialog on screen: a teachers' list written as separated text
// and as dBase and read back, the question before a file is replaced asked
// about the file really written, the gauge, and the dialog given back after
// a write that fails. With ZEM_CAPTURES set to a folder, the dialog's
// picture with its preview is saved there.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BaseImport.h"
#include "exchange/objectmodel/dbase/DBase.h"
#include "exchange/text/FicExpor.h"
#include "exchange/text/FicImpor.h"
#include "exchange/text/WinExpor.h"
#include "exchange/text/WinImportExport.h"
#include "framework/FIO.h"
#include "framework/Registre.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/resources/WinCalendrier.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinAffDomaine.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "store/Xi.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::tests {
namespace {

std::string Contenu(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::vector<std::string> LignesDe(const std::string& texte) {
  std::vector<std::string> lignes;
  std::size_t debut = 0;
  for (std::size_t fin; (fin = texte.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
    lignes.push_back(texte.substr(debut, fin - debut));
  return lignes;
}

// The teachers' field of their name.
constexpr std::int16_t ChampNom = 3;

class FicheExport : public SurNouvelleBase {
 protected:
  void SetUp() override {
    SurNouvelleBase::SetUp();
    reponses_.ReponseParDefaut(mrOk);
    // Both extracted, as the lists extract them (the flag, outside the
    // change protocol).
    for (const char* nom : {"MARTIN", "DURAND"}) {
      ASSERT_TRUE(WinProfesseur::CreerProfesseur(nom, "X"));
      auto& u = WinProfesseur::Unite();
      static_cast<TProfesseur*>(u.Handle())->EstExtrait = true;
      Xi::Modifier(u.Handle());
    }
    auto& p = WinImportExport::ParametresImportExport();
    p.OrdreProfesseurs.fill(0);
    p.OrdreProfesseurs[0] = ChampNom;
    p.PremiereLigneNomsDeChamps = 1;
    p.SeparateurChamps = ';';
    FicExpor::GenreCourant = WinExpor::GenreProfesseurs;
  }
  std::unique_ptr<TFicheExport> Ouvrir(std::uint8_t typeFichier) {
    WinImportExport::ParametresImportExport().TypeFichier = typeFichier;
    auto f = std::make_unique<TFicheExport>();
    f->FormShow();
    return f;
  }
  std::string Nom(const std::string& fichier) const { return dossier_.fichier(fichier); }
};

TEST_F(FicheExport, TeachersGoToASeparatedTextFileAndToDBase) {
  auto f = Ouvrir(2);
  // No folder kept yet: the kind's name in the folder of the recent bases.
  const std::string propose = DepuisQString(f->EditNomFichier->text());
  EXPECT_EQ(FIO::NomSeul(propose), "EXP_PROF.TXT");
  EXPECT_EQ(FIO::Dossier(propose), FIO::Dossier(Registre::FichierParDefaut(".ZEM", "")));
  f->EditNomFichier->setText(VersQString(Nom("profs")));
  f->GoExportClick();
  ASSERT_FALSE(reponses_.Messages().empty());
  EXPECT_EQ(reponses_.Messages().back().Texte, Traduction::Traduire("FicExporExportTermine"));
  const auto lignes = LignesDe(Contenu(Nom("profs.TXT")));
  ASSERT_EQ(lignes.size(), 3u);
  EXPECT_FALSE(lignes[0].empty());
  // The teachers in the order of their names.
  EXPECT_EQ(lignes[1], "DURAND");
  EXPECT_EQ(lignes[2], "MARTIN");
  EXPECT_TRUE(f->isEnabled());
  // The folder is kept for the next export.
  EXPECT_EQ(std::string(WinImportExport::ParametresImportExport().DossierImport), dossier_.chemin().string() + "/");

  // dBase: the extension of its format, the rows read back.
  f->ExportDBase->setChecked(true);
  EXPECT_EQ(DepuisQString(f->EditNomFichier->text()), Nom("EXP_PROF.DBF"));
  f->GoExportClick();
  std::vector<std::string> noms;
  DBase::LireDBase(Nom("EXP_PROF.DBF"), [&](TFichierDBase& d) {
    std::string v;
    DBase::LireChaineDBase(d, d.Champs.at(0).Nom(), v);
    noms.push_back(v);
    return false;
  });
  EXPECT_EQ(noms, (std::vector<std::string>{"DURAND", "MARTIN"}));
}

// The preview shows a tab as "->" and every chosen field; removing the last
// field selects the new last one, and no field leaves nothing to export.
TEST_F(FicheExport, PreviewAndFieldChoice) {
  WinImportExport::ParametresImportExport().SeparateurChamps = 9;
  WinImportExport::ParametresImportExport().OrdreProfesseurs[1] = 4;
  auto f = Ouvrir(2);
  ASSERT_EQ(static_cast<int>(f->LibellesChoisis().size()), 2);
  f->BoutonVoirClick();
  ASSERT_EQ(static_cast<int>(f->LignesApercu().size()), 3);
  // The skinned list shows a row per line.
  EXPECT_EQ(f->AffListe->GetRowCount(), 3);
  if (const char* dossier = std::getenv("ZEM_CAPTURES"); dossier && *dossier) {
    f->show();
    f->grab().save(VersQString(std::string(dossier) + "/FicheExport.png"));
  }
  EXPECT_EQ(f->LignesApercu()[static_cast<std::size_t>(1)].substr(0, 8), "DURAND->");
  // The arrows move the chosen field; the first cannot go up.
  TFicheExport::SelectionnerRang(*f->ListChampsAExporter, 0);
  f->MettreAJourBoutons();
  EXPECT_FALSE(f->BoutonMonter->isEnabled());
  ASSERT_TRUE(f->BoutonDescendre->isEnabled());
  const std::vector<std::string> avant = f->LibellesChoisis();
  f->BoutonDescendre->click();
  EXPECT_EQ(f->LibellesChoisis(), (std::vector<std::string>{avant[1], avant[0]}));
  EXPECT_EQ(TFicheExport::RangSelectionne(*f->ListChampsAExporter), 1);
  EXPECT_FALSE(f->BoutonDescendre->isEnabled());
  f->BoutonMonter->click();
  EXPECT_EQ(f->LibellesChoisis(), avant);
  TFicheExport::SelectionnerRang(*f->ListChampsAExporter, 1);
  f->BtnSupprimerChampsClick();
  EXPECT_EQ(TFicheExport::RangSelectionne(*f->ListChampsAExporter), 0);
  EXPECT_EQ(static_cast<int>(f->LignesApercu().size()), 0);  // a change clears the preview
  f->BtnSupprimerChampsClick();
  EXPECT_EQ(static_cast<int>(f->LibellesChoisis().size()), 0);
  EXPECT_FALSE(f->GoExport->isEnabled());
  EXPECT_FALSE(f->BoutonVoir->isEnabled());
  f->BtnTousClick();
  EXPECT_EQ(static_cast<int>(f->LibellesChoisis().size()), 40);
  EXPECT_EQ(static_cast<int>(f->LibellesDisponibles().size()), 0);
}

// The question is about the file that will be written: "liste" typed,
// "liste.TXT" there. "Non" writes nothing; "Oui" replaces it.
TEST_F(FicheExport, TheOverwriteQuestionIsAboutTheFileWritten) {
  { std::ofstream(Nom("liste.TXT"), std::ios::binary) << "ancien"; }
  auto f = Ouvrir(2);
  f->EditNomFichier->setText(VersQString(Nom("liste")));
  reponses_.Repondre(mrNo);
  f->GoExportClick();
  ASSERT_FALSE(reponses_.Messages().empty());
  EXPECT_NE(reponses_.Messages().back().Texte.find(Nom("liste.TXT")), std::string::npos);
  EXPECT_EQ(Contenu(Nom("liste.TXT")), "ancien");
  EXPECT_TRUE(f->isEnabled());

  reponses_.Repondre(mrYes);
  f->GoExportClick();
  EXPECT_EQ(LignesDe(Contenu(Nom("liste.TXT"))).size(), 3u);

  // A name that does not exist yet: no question.
  const std::size_t avant = reponses_.Messages().size();
  f->EditNomFichier->setText(VersQString(Nom("neuf")));
  f->GoExportClick();
  ASSERT_EQ(reponses_.Messages().size(), avant + 1);
  EXPECT_EQ(reponses_.Messages().back().Texte, Traduction::Traduire("FicExporExportTermine"));
}

// A write the system refuses (no room left: here a limit on the size of
// files) is shown, and the dialog and its Fermer button come back.
TEST_F(FicheExport, AWriteErrorIsShownAndTheDialogGivenBack) {
  auto f = Ouvrir(2);
  f->EditNomFichier->setText(VersQString(Nom("plein.TXT")));
  {
    rlimit avant{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &avant), 0);
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite = avant;
    limite.rlim_cur = 4;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
    f->GoExportClick();
    setrlimit(RLIMIT_FSIZE, &avant);
    std::signal(SIGXFSZ, signal);
  }
  ASSERT_FALSE(reponses_.Messages().empty());
  EXPECT_NE(reponses_.Messages().back().Texte.find(Nom("plein.TXT")), std::string::npos);
  EXPECT_NE(reponses_.Messages().back().Texte, Traduction::Traduire("FicExporExportTermine"));
  EXPECT_TRUE(f->isEnabled());
  EXPECT_TRUE(f->BtnFermer->isEnabled());
}

// The kind follows the list of the current display; a display without a
// list of a kind the dialog writes keeps the last kind.
TEST_F(FicheExport, TheKindFollowsTheDisplayedList) {
  struct Cas {
    std::uint8_t Liste;
    int Attendu;
  };
  std::uint8_t liste = 0;
  FicImpor::Services.GenreListeCourante = [&liste] { return liste; };
  for (const Cas& c : std::vector<Cas>{{6, WinExpor::GenreSalles},
                                       {0, WinExpor::GenreSalles},
                                       {1, WinExpor::GenreMatieres},
                                       {0x80 | 2, WinExpor::GenreProfesseurs},
                                       {5, WinExpor::GenreGroupes}}) {
    liste = c.Liste;
    auto f = Ouvrir(2);
    EXPECT_EQ(FicExpor::GenreCourant, c.Attendu) << int(c.Liste);
    EXPECT_EQ(f->ChoixItems->currentIndex(), c.Attendu);
  }
  FicImpor::Services.GenreListeCourante = nullptr;
}

// Each kind lists its own fields under their captions: the students were
// shown the captions of the services by class (the captions are kept with
// the students before the services, the dialog lists the students last).
TEST_F(FicheExport, EveryKindShowsItsOwnFields) {
  WinPreference::InfosBaseCourante().GererEleves = 1;
  int affiches = 0;  // the services display shows those of the kind tried
  WinExpor::Services.ServicesAffiches = [&] { return affiches; };
  struct Cas {
    int Genre;
    std::size_t Champs;
    const char* Premier;
  };
  for (const Cas& c : std::vector<Cas>{{WinExpor::GenreMatieres, 3, "WinExportNoMatiere"},
                                       {WinExpor::GenreCours, 16, "WinExportNoCours"},
                                       {WinExpor::GenreServicesProfesseurs, 14, "WinExportNoProfesseur"},
                                       {WinExpor::GenreServicesClasses, 11, "WinExportNoClasse"},
                                       {WinExpor::GenreEleves, 50, "WinExportNomEleve"}}) {
    affiches = c.Genre == WinExpor::GenreServicesClasses ? 2 : 1;
    auto f = Ouvrir(2);
    ASSERT_TRUE(f->ChoisirGenre(c.Genre)) << c.Genre;
    f->BtnTousClick();
    const std::vector<std::string> libelles = f->LibellesChoisis();
    ASSERT_EQ(libelles.size(), c.Champs) << c.Genre;
    EXPECT_EQ(libelles.front(), Traduction::Traduire(c.Premier)) << c.Genre;
    for (const std::string& l : libelles) EXPECT_FALSE(l.empty()) << c.Genre;
  }
  WinExpor::Services = {};
}

// "Autre" ticked with nothing in it: the export uses "?" and shows it.
TEST_F(FicheExport, AnEmptyOtherSeparatorWritesAQuestionMark) {
  WinImportExport::ParametresImportExport().SeparateurChamps = 0;
  WinImportExport::ParametresImportExport().OrdreProfesseurs[1] = ChampNom;
  WinImportExport::ParametresImportExport().OrdreProfesseurs[2] = 0;
  auto f = Ouvrir(2);
  f->EditAutre->clear();
  ASSERT_TRUE(f->SelAutre->isChecked());
  f->EditNomFichier->setText(VersQString(Nom("autre.TXT")));
  f->GoExportClick();
  EXPECT_EQ(DepuisQString(f->EditAutre->text()), "?");
  EXPECT_EQ(LignesDe(Contenu(Nom("autre.TXT"))).at(1), "DURAND?DURAND");
}

// The teachers go in the order of the teachers list, as its rows are
// given: not in the order of their names.
TEST_F(FicheExport, TheRowsAreThoseOfTheListInItsSort) {
  std::vector<std::uint32_t> numeros;
  WinProfesseur::Unite().Parcourir(1, [&] {
    numeros.push_back(WinProfesseur::Unite().NumeroCourant());
    return false;
  });
  WinExpor::Services.LignesProfesseurs = [&] {
    std::vector<WinExpor::TLigneListe> lignes;
    for (std::uint32_t n : numeros)
      if (WinProfesseur::Unite().DeLArticle(n, [] { return WinProfesseur::Unite().Tampon()->EstExtrait; }))
        lignes.push_back({n, 0});
    return lignes;
  };
  auto f = Ouvrir(2);
  f->BoutonVoirClick();
  WinExpor::Services = {};
  ASSERT_EQ(static_cast<int>(f->LignesApercu().size()), 3);
  EXPECT_EQ(f->LignesApercu()[static_cast<std::size_t>(1)], "MARTIN");
  EXPECT_EQ(f->LignesApercu()[static_cast<std::size_t>(2)], "DURAND");
}

// A group's classes shown as rows of their own are numbered under it and
// not repeated in its name; a list without them writes them in the name.
TEST_F(FicheExport, TheGroupsRowsComeWithTheirKinds) {
  ASSERT_TRUE(WinClasse::CreerClasse("3A"));
  const std::uint32_t c3A = WinClasse::Unite().NumeroCourant();
  ASSERT_TRUE(WinClasse::CreerClasse("3B"));
  const std::uint32_t c3B = WinClasse::Unite().NumeroCourant();
  ASSERT_TRUE(WinGroupe::CreerGroupe("G3"));
  const std::uint32_t g3 = WinGroupe::Unite().NumeroCourant();
  for (std::uint32_t c : {c3A, c3B})
    ASSERT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(g3, c, WinRelationCoursRessource::Classe));
  auto& p = WinImportExport::ParametresImportExport();
  p.OrdreGroupes.fill(0);
  p.OrdreGroupes[0] = 1;
  p.OrdreGroupes[1] = 2;
  p.NomsComplets = 1;
  p.SeparateurRessources = "+";
  p.PremiereLigneNomsDeChamps = 0;
  FicExpor::GenreCourant = WinExpor::GenreGroupes;
  struct Cas {
    std::vector<WinExpor::TLigneListe> Lignes;
    std::vector<std::string> Attendu;
  };
  const std::vector<Cas> cas = {
      {{{g3, WinExpor::LigneGroupe}, {c3A, WinExpor::LigneClasse}, {c3B, WinExpor::LigneClasse}},
       {"1;G3", "1.01;3A", "1.02;3B"}},
      {{{g3, WinExpor::LigneGroupe}}, {"1;G3{3A+3B}"}},
  };
  for (const Cas& c : cas) {
    WinExpor::Services.LignesGroupes = [&c] { return c.Lignes; };
    auto f = Ouvrir(2);
    f->BoutonVoirClick();
    std::vector<std::string> lignes;
    for (int i = 0; i < static_cast<int>(f->LignesApercu().size()); ++i) lignes.push_back(f->LignesApercu()[static_cast<std::size_t>(i)]);
    EXPECT_EQ(lignes, c.Attendu);
  }
  WinExpor::Services = {};
}

// The services are the services display's: refused with their message
// unless it shows them, then its rows.
TEST_F(FicheExport, TheServicesAreThoseOfTheServicesDisplay) {
  auto f = Ouvrir(2);
  const std::size_t avant = reponses_.Messages().size();
  ASSERT_FALSE(f->ChoisirGenre(WinExpor::GenreServicesProfesseurs));
  ASSERT_EQ(reponses_.Messages().size(), avant + 1);
  EXPECT_EQ(reponses_.Messages().back().Texte, Traduction::Traduire("FicExporImpossibleExporterSevicesProfesseurs"));
  EXPECT_EQ(FicExpor::GenreCourant, WinExpor::GenreProfesseurs);

  int affiches = 1;
  WinExpor::Services.ServicesAffiches = [&] { return affiches; };
  WinExpor::Services.LignesServices = [] {
    WinExpor::TLigneServiceExport l;
    std::vector<WinExpor::TLigneServiceExport> lignes;
    WinProfesseur::Unite().Parcourir(1, [&] {
      l.Ressource = WinProfesseur::Unite().NumeroCourant();
      if (WinProfesseur::Unite().Tampon()->EstExtrait) lignes.push_back(l);
      return false;
    });
    return lignes;
  };
  EXPECT_FALSE(f->ChoisirGenre(WinExpor::GenreServicesClasses)) << "the display shows the teachers' services";
  ASSERT_TRUE(f->ChoisirGenre(WinExpor::GenreServicesProfesseurs));
  auto& ordre = WinImportExport::ParametresImportExport().OrdreServicesDiscipline;
  ordre.fill(0);
  ordre[0] = 1;
  ordre[1] = 3;
  f->BoutonVoirClick();
  WinExpor::Services = {};
  std::vector<std::string> lignes;
  for (int i = 1; i < static_cast<int>(f->LignesApercu().size()); ++i) lignes.push_back(f->LignesApercu()[static_cast<std::size_t>(i)]);
  EXPECT_EQ(lignes, (std::vector<std::string>{"1;MARTIN X", "2;DURAND X"}));
}

// The courses of the period, deployed: a row per teacher; a course no
// longer extracted ends the walk.
TEST_F(FicheExport, TheCoursesAreWalkedDeployed) {
  ASSERT_TRUE(WinClasse::CreerClasse("3A"));
  const std::uint32_t classe = WinClasse::Unite().NumeroCourant();
  ASSERT_TRUE(WinMatiere::CreerMatiere("MA", "Mathématiques"));
  const std::uint32_t maths = WinMatiere::Unite().NumeroCourant();
  const auto annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  const auto creer = [&](std::vector<std::uint32_t> professeurs, bool extrait) {
    ASSERT_TRUE(WinCours::CreerCours(WinCours::Enseignement, maths, WinPonderation::Unite().NumeroParDefaut()));
    const std::uint32_t cours = WinCours::Unite().NumeroCourant();
    ASSERT_TRUE(WinCours::ModifierDomainePotentielCoursCourant(WinDomaine::SemainesDeLAnnee));
    ASSERT_TRUE(WinCours::ModifierDomaineCoursCourant(WinDomaine::SemainesDeLAnnee));
    ASSERT_TRUE(WinRelationCoursRessource::CreerRelation(cours, classe, WinRelationCoursRessource::Classe, annee));
    for (std::uint32_t p : professeurs)
      ASSERT_TRUE(WinRelationCoursRessource::CreerRelation(cours, p, WinRelationCoursRessource::Professeur, annee));
    ASSERT_TRUE(WinCours::Unite().AllerA(cours));
    auto* c = static_cast<TCours*>(WinCours::Unite().Handle());
    c->EstExtrait = extrait;
    c->DansDomaine = true;
    Xi::Modifier(WinCours::Unite().Handle());
  };
  std::vector<std::uint32_t> profs;
  WinProfesseur::Unite().Parcourir(1, [&] {
    if (WinProfesseur::Unite().Tampon()->EstExtrait) profs.push_back(WinProfesseur::Unite().NumeroCourant());
    return false;
  });
  ASSERT_EQ(profs.size(), 2u);
  creer(profs, true);
  creer({profs[0]}, false);
  auto& p = WinImportExport::ParametresImportExport();
  p.OrdreCours.fill(0);
  p.OrdreCours[0] = 1;
  p.OrdreCours[1] = 4;
  p.CoursDeployes = 1;
  p.PremiereLigneNomsDeChamps = 0;
  FicExpor::GenreCourant = WinExpor::GenreCours;
  auto f = Ouvrir(2);
  ASSERT_EQ(FicExpor::GenreCourant, WinExpor::GenreCours);
  // Without a calendar, the whole year and no period to choose.
  ASSERT_TRUE(f->GroupBoxChoixPeriode->isHidden());
  f->BoutonVoirClick();
  std::vector<std::string> lignes;
  for (int i = 0; i < static_cast<int>(f->LignesApercu().size()); ++i) lignes.push_back(f->LignesApercu()[static_cast<std::size_t>(i)]);
  EXPECT_EQ(lignes, (std::vector<std::string>{"1.01;MARTIN/X", "1.02;DURAND/X"}));
  f.reset();

  // With a calendar's periods, one must be chosen first; the courses of
  // the calendar are then those of that period.
  ASSERT_TRUE(WinCalendrier::CreerCalendrier("Calendrier", 0, 1));
  const std::uint32_t calendrier = WinCalendrier::Unite().NumeroCourant();
  ASSERT_TRUE(WinPeriode::CreerPeriodesTrimestrielles(calendrier));
  WinCours::Unite().Parcourir(1, [&] {
    if (WinCours::Unite().Tampon()->StatutCours == WinCours::Enseignement) {
      EXPECT_TRUE(WinCours::ModifierCalendrierCoursCourant(calendrier));
    }
    return false;
  });
  const auto visibilites = [] {
    std::vector<bool> v;
    WinCours::Unite().Parcourir(1, [&] {
      v.push_back(WinCours::Unite().Tampon()->DansDomaine);
      return false;
    });
    return v;
  };
  WinAffDomaine::ActualiserVisibiliteDesCours();
  const std::vector<bool> affichees = visibilites();
  f = Ouvrir(2);
  ASSERT_FALSE(f->GroupBoxChoixPeriode->isHidden());
  ASSERT_GT(f->ComboChoixPeriode->count(), 0);
  EXPECT_EQ(f->ComboChoixPeriode->currentIndex(), -1) << "the whole year is no period of the courses";
  const std::size_t avant = reponses_.Messages().size();
  f->BoutonVoirClick();
  ASSERT_EQ(reponses_.Messages().size(), avant + 1);
  EXPECT_EQ(reponses_.Messages().back().Texte, Traduction::Traduire("FicExportChoisirPeriode"));
  EXPECT_EQ(static_cast<int>(f->LignesApercu().size()), 0);
  f->ComboChoixPeriode->setCurrentIndex(0);
  f->BoutonVoirClick();
  lignes.clear();
  for (int i = 0; i < static_cast<int>(f->LignesApercu().size()); ++i) lignes.push_back(f->LignesApercu()[static_cast<std::size_t>(i)]);
  EXPECT_EQ(lignes, (std::vector<std::string>{"1.01;MARTIN/X", "1.02;DURAND/X"}));
  EXPECT_EQ(visibilites(), affichees) << "the displayed period's visibility comes back after the run";
  // The file holds the rows of the preview.
  f->EditNomFichier->setText(VersQString(Nom("cours")));
  f->GoExportClick();
  EXPECT_EQ(reponses_.Messages().back().Texte, Traduction::Traduire("FicExporExportTermine"));
  EXPECT_EQ(LignesDe(Contenu(Nom("cours.TXT"))), lignes);
  EXPECT_EQ(visibilites(), affichees);
}

// The gauge never divides by 0 and stays within 100.
TEST(ProgressionExport, IsHeldWithinItsBounds) {
  struct Cas {
    std::int32_t K, N, Attendu;
  };
  for (const Cas& c : std::vector<Cas>{{0, 0, 100}, {7, 0, 100}, {0, 4, 26}, {1, 4, 51}, {3, 1, 100}, {0, 200, 1}})
    EXPECT_EQ(FicExpor::ValeurProgression(c.K, c.N), c.Attendu) << c.K << "/" << c.N;
}

}  // namespace
}  // namespace zem::tests
