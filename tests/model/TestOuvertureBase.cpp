// A base of every table through its whole life: created, changed, saved,
// closed and opened again; the consultation password of a base in use.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "ParametresDeTest.h"
#include "SallesDeTest.h"
#include "TablePersonnes.h"
#include "framework/Codage.h"
#include "framework/Domaine.h"
#include "framework/FIO.h"
#include "framework/Registre.h"
#include "framework/Version.h"
#include "model/UniteTable.h"
#include "model/relations/ImageBitmap.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinGenreEtablissement.h"
#include "model/relations/WinLogoEtablissement.h"
#include "model/relations/WinParametre.h"
#include "model/relations/WinParametresGrille.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinSite.h"
#include "model/relations/WinTrajetSite.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinSalle.h"
#include "store/ModesConsultation.h"
#include "store/MultiFichier.h"
#include "store/NetBases.h"
#include "store/WinBase.h"
#include "store/WinFichier.h"
#include "store/WinMotDePasse.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

class OuvertureBase : public ::testing::Test {
 protected:
  void SetUp() override {
    Registre::DefinirFichierReglages(Fichier("registre.ini"));
    Registre::Initialiser([](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); });
    WinFichier::Services.ChoisirFichier = [this](const WinFichier::TDialogueFichier&,
                                                 std::string& nom) {
      if (choix_.empty()) return false;
      nom = Fichier(choix_.front());
      choix_.pop_front();
      return true;
    };
  }
  void TearDown() override {
    WinFichier::FermerLaBase();
    WinFichier::Services.ChoisirFichier = nullptr;
    MultiFichier::FichiersZEM().Vider();
    Registre::DefinirFichierReglages("");
  }
  std::string Fichier(const std::string& nom) const { return dossier_.fichier(nom); }
  // The lock of "Lycee.ZEM" taken as another workstation would: the open
  // lock file, -1 when it could not be locked.
  int VerrouillerAilleurs() const {
    const int fd =
        ::open(FIO::VersChemin(Fichier("Lycee.sem")).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    struct flock verrou {};
    verrou.l_type = F_WRLCK;
    if (fd >= 0 && ::fcntl(fd, F_OFD_SETLK, &verrou) == 0) return fd;
    if (fd >= 0) ::close(fd);
    return -1;
  }

  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  PatiencesScriptees patiences_;
  BasesDeTest bases_;
  std::deque<std::string> choix_;
};

TEST_F(OuvertureBase, EveryTableCreatedChangedSavedAndReadBack) {
  choix_ = {"Lycee.ZEM"};
  ASSERT_TRUE(WinFichier::NouvelleBase(&WinBase::PreparerTables));
  EXPECT_EQ(WinCivilite::NombreDeCivilites(), 5u);
  // A change of a record marks the base modified.
  const std::uint32_t dupont =
      Personnes::Creer("Dupont", WinCivilite::NumeroCiviliteDIdent(2), 0, 40);
  ASSERT_NE(dupont, 0u);
  EXPECT_TRUE(MultiFichier::FichiersZEM().BaseModifiee(0));
  // The establishments and their kinds, the logo and the letterhead.
  ASSERT_TRUE(WinGenreEtablissement::CreerGenreEtablissement("Agricole"));
  const std::uint32_t agricole = WinGenreEtablissement::Unite().NumeroCourant();
  ASSERT_TRUE(WinEtablissement::ModifierNumeroRNEEtablissement(
      WinEtablissement::NumeroEtablissementPrincipal(), "0690001A"));
  ASSERT_TRUE(WinEtablissement::CreerEtablissement(WinEtablissement::RangSupplementaire));
  ASSERT_TRUE(WinEtablissement::ModifierNumeroRNEEtablissementCourant("0690002B"));
  ASSERT_TRUE(WinEtablissement::ModifierGenreEtablissementCourant(agricole));
  ASSERT_TRUE(WinEtablissement::ModifierDateFichiersGEPEtablissementCourant(46000.0));
  ASSERT_TRUE(WinEtablissement::ModifierCheminExportTamrelEtablissementCourant("/srv/notes"));
  WinPreference::InfosBaseCourante().EnTete.Ligne1 = "Lycée agricole";
  WinPreference::InfosBaseCourante().EnTete.Style3 = 3;
  ASSERT_TRUE(WinLogoEtablissement::ChargerLogo(ImageBMP(8, 6, 3)));
  // The sites and their journeys, the rooms and their groups.
  ASSERT_TRUE(WinSite::CreerSite("Annexe", 0xFF));
  WinTrajetSite::CreerTrajetsDuSiteCourant();
  AjouterAuGroupe(NouvelleSalle("Sciences", 2, 24), NouvelleSalle("Labo", 1, 30));
  ASSERT_TRUE(WinFichier::EnregistrerBase());
  EXPECT_FALSE(MultiFichier::FichiersZEM().BaseModifiee(0));
  const auto octets = LireOctets(Fichier("Lycee.ZEM"));
  ASSERT_TRUE(WinFichier::FermerBaseCourante());

  ASSERT_TRUE(WinFichier::OuvrirBase(Fichier("Lycee.ZEM")));
  EXPECT_EQ(Personnes::Article(dupont).Nom.str(), "Dupont");
  EXPECT_EQ(Personnes::Article(dupont).Age, 40);
  EXPECT_EQ(WinEtablissement::NombreDEtablissements(), 2u);
  EXPECT_EQ(WinEtablissement::LibelleGenreDeLEtablissement(2), "Agricole");
  EXPECT_EQ(WinEtablissement::CheminExportTamrelEtablissement(2), "/srv/notes");
  EXPECT_EQ(WinPreference::InfosBaseCourante().EnTete.Ligne1.str(), "Lycée agricole");
  EXPECT_EQ(WinLogoEtablissement::Logo().Largeur(), 8);
  EXPECT_EQ(WinTrajetSite::NombreDeTrajetsSites(), 2u);
  ASSERT_TRUE(WinSalle::AllerALaSalleDeNom("Labo"));
  EXPECT_EQ(WinSalle::LibelleGroupeDeSallesSalleCourante(false, false), "Sciences");
  EXPECT_FALSE(MultiFichier::FichiersZEM().BaseModifiee(0));
  ASSERT_TRUE(WinFichier::EnregistrerBase());
  EXPECT_EQ(LireOctets(Fichier("Lycee.ZEM")), octets);
}

// Whatever version the last base read had (none at start-up, an older one
// after an older base), a new base is declared, written and read back in the
// program's layout of every table.
TEST_F(OuvertureBase, ANewBaseIsMadeInTheProgramsLayoutWhateverBaseWasReadBefore) {
  const TypeVersion programme = Version::VersionBase;
  const struct {
    const char* nom;
    TypeVersion avant;
  } cas[] = {{"Depart.ZEM", TypeVersion{}}, {"Ancienne.ZEM", Version::Creer("ZEM", 10, 0, 0, 0)}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    Version::VersionBase = c.avant;
    choix_ = {c.nom};
    ASSERT_TRUE(WinFichier::NouvelleBase(&WinBase::PreparerTables));
    EXPECT_TRUE(Version::EstEgale(Version::VersionBase, programme, 4));
    EXPECT_EQ(WinEtablissement::NombreDEtablissements(), 1u);
    ASSERT_TRUE(WinFichier::FermerBaseCourante());
    ASSERT_TRUE(WinFichier::OuvrirBase(Fichier(c.nom)));
    EXPECT_EQ(WinEtablissement::NombreDEtablissements(), 1u);
    ASSERT_TRUE(WinFichier::FermerBaseCourante());
  }
}

// Every new base starts from the defaults, whatever base was made before it
// in the program: its worked days, the weeks of its school year (every
// week of the year a school week, alternately A and B) and its hours'
// sequences.
TEST_F(OuvertureBase, EveryNewBaseHasTheDefaultDaysAndTheWeeksOfItsYear) {
  for (const char* nom : {"Premiere.ZEM", "Seconde.ZEM"}) {
    SCOPED_TRACE(nom);
    choix_ = {nom};
    // As the grid's dialog makes it, its choices left as they are offered.
    ASSERT_TRUE(
        WinParametresGrille::CreerBaseABlanc(WinParametresGrille::ChoixNouvelleBase(), true));
    for (int lu = 0; lu < 2; ++lu) {
      SCOPED_TRACE(lu ? "read back" : "made");
      const TypeInfosBase& p = WinPreference::InfosBaseCourante();
      int jours = 0;
      for (const std::uint8_t j : p.JoursOuvres) jours += j != 0;
      EXPECT_EQ(jours, 6);
      const TypeDomaineHebdomadaire annee =
          TypeDomaineHebdomadaire::Intervalle(1, 52) - p.SemainesFeriees;
      EXPECT_FALSE(annee.Vide());
      EXPECT_EQ(p.SemainesAnnee, annee);
      EXPECT_EQ(p.SemainesQ1 + p.SemainesQ2, annee);
      EXPECT_TRUE((p.SemainesQ1 * p.SemainesQ2).Vide());
      EXPECT_TRUE(p.SemainesQ1.Contient(TMethodesDomaine::PremiereSemaine(annee)));
      // Its hours named by their rank, shown on the screen and on prints.
      const std::vector<TSequenceHoraire>& sequences =
          WinPreference::SequencesHoraires(NetBase::BaseCourante);
      ASSERT_EQ(sequences.size(), static_cast<std::size_t>(p.HeuresParJour));
      for (std::size_t h = 0; h < sequences.size(); ++h) {
        EXPECT_EQ(sequences[h].Libelle.str(), std::to_string(h + 1)) << h;
        EXPECT_EQ(sequences[h].AfficheEcran, 1) << h;
        EXPECT_EQ(sequences[h].AfficheImpression, 1) << h;
      }
      ASSERT_TRUE(WinFichier::FermerBaseCourante());
      if (!lu) {
        ASSERT_TRUE(WinFichier::OuvrirBase(Fichier(nom)));
      }
    }
  }
}

TEST_F(OuvertureBase, AConsultationPasswordOfTheBaseIsAskedWhenItIsInUse) {
  struct Cas {
    const char* nom;
    bool coder;  // the second mode's field coded (else left as a new base has it)
    std::string motDePasse;
    int demandes;  // of the consultation password
  };
  const Cas cas[] = {
      {"a new base's fields", false, "", 0},
      {"an empty password", true, "", 0},
      {"a password", true, "secret", 1},
  };
  // The base held by another workstation.
  const int autre = VerrouillerAilleurs();
  ASSERT_GE(autre, 0);
  WinFichier::Services.ConfirmerModeOuverture = [](const std::string&, const std::string&,
                                                   const std::string&) { return mrYes; };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    bases_.Nouvelle();
    if (c.coder)
      WinPreference::InfosBaseCourante().MotDePasseConsultation2 = TMotDePasse(c.motDePasse).Code();
    ASSERT_TRUE(bases_.Enregistrer(Fichier("Lycee.ZEM")));
    bases_.Liberer(0);
    WinPreference::InitialiserInfosBase(0);
    int demandes = 0;
    WinFichier::Services.DemanderMotDePasse = [&](std::int32_t mode) {
      demandes += mode == 5;
      return true;
    };
    EXPECT_TRUE(WinFichier::OuvrirBase(Fichier("Lycee.ZEM")));
    EXPECT_EQ(WinFichier::ModeAccesBase, WinFichier::ModeConsultation);
    EXPECT_EQ(demandes, c.demandes);
    WinFichier::FermerBaseCourante();
    EXPECT_EQ(WinFichier::ModeAccesBase, WinFichier::ModeModification);
  }
  WinFichier::Services.ConfirmerModeOuverture = nullptr;
  WinFichier::Services.DemanderMotDePasse = nullptr;
  ::close(autre);
}

TEST_F(OuvertureBase, TheModeOfTheConsultationPasswordIsInForceUntilTheBaseCloses) {
  choix_ = {"Lycee.ZEM"};
  ASSERT_TRUE(WinFichier::NouvelleBase(&WinBase::PreparerTables));
  // A new base has both modes with their defaults, and no password.
  TypeInfosBase& p = WinPreference::InfosBaseCourante();
  EXPECT_FALSE(ModesConsultation::ExisteModeDefini());
  EXPECT_EQ(p.MotDePasseConsultation1.size(), 16u);
  EXPECT_EQ(p.DroitsConsultation1, ModesConsultation::FonctionnalitesParDefaut(0));
  EXPECT_EQ(p.DroitsConsultation2, ModesConsultation::FonctionnalitesParDefaut(1));
  // Two modes, written with the base.
  ModesConsultation::Coder("Alpha", p.MotDePasseConsultation1);
  ModesConsultation::Coder("Beta", p.MotDePasseConsultation2);
  p.DroitsConsultation2 = TypeFonctionnalitesConsultation{};
  p.DroitsConsultation2.Impression = 1;
  p.DroitsConsultation2.SemainesApres = 4;
  const TypeFonctionnalitesConsultation second = p.DroitsConsultation2;
  MultiFichier::FichiersZEM().SetModifie(0, true);
  reponses_.Repondre(mrYes);  // saved at closing
  ASSERT_TRUE(WinFichier::FermerBaseCourante());

  // The base held by another workstation, opened in consultation with the
  // second mode's password.
  const int autre = VerrouillerAilleurs();
  ASSERT_GE(autre, 0);
  WinFichier::Services.ConfirmerModeOuverture = [](const std::string&, const std::string&,
                                                   const std::string&) { return mrYes; };
  WinFichier::Services.DemanderMotDePasse = [](std::int32_t mode) {
    return mode == WinMotDePasse::ModeConsultation && WinMotDePasse::Valider("Beta") == 2;
  };
  ASSERT_TRUE(WinFichier::OuvrirBase(Fichier("Lycee.ZEM")));
  EXPECT_EQ(WinParametre::FonctionnalitesSession, second);
  WinFichier::FermerBaseCourante();
  EXPECT_EQ(WinParametre::FonctionnalitesSession, ModesConsultation::ToutesFonctionnalites());
  // A password refused: the base is neither opened nor remembered among the
  // recent bases.
  Registre::MemoriserBaseRecente(Fichier("Autre.ZEM"));
  WinFichier::Services.DemanderMotDePasse = [](std::int32_t) { return false; };
  EXPECT_FALSE(WinFichier::OuvrirBase(Fichier("Lycee.ZEM")));
  EXPECT_FALSE(MultiFichier::FichiersZEM().BaseChargee(0));
  EXPECT_EQ(Registre::LireBaseRecente(1), Fichier("Autre.ZEM"));
  EXPECT_EQ(Registre::LireBaseRecente(2), Fichier("Lycee.ZEM"));
  WinFichier::Services.ConfirmerModeOuverture = nullptr;
  WinFichier::Services.DemanderMotDePasse = nullptr;
  ::close(autre);
}

TEST_F(OuvertureBase, TheResetOfTheParametersPutsTheModesBack) {
  bases_.Nouvelle();
  TypeInfosBase& p = WinPreference::InfosBaseCourante();
  ModesConsultation::Coder("Alpha", p.MotDePasseConsultation1);
  p.DroitsConsultation2.Conseils = 1;
  WinParametre::ReinitialiserParametres();
  EXPECT_FALSE(ModesConsultation::ExisteModeDefini());
  EXPECT_EQ(p.DroitsConsultation2, ModesConsultation::FonctionnalitesParDefaut(1));
  // The modes are those of the current base.
  bases_.Nouvelle(1);
  ModesConsultation::Coder("Beta", WinPreference::InfosBase(1).MotDePasseConsultation2);
  EXPECT_TRUE(ModesConsultation::ModeDefini(1));
  NetBase::BaseCourante = 0;
  EXPECT_FALSE(ModesConsultation::ModeDefini(1));
}

}  // namespace
}  // namespace zem::tests
