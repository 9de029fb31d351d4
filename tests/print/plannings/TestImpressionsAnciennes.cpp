// The print settings file of an old base (".Imp"), written by hand at the
// offsets of its layout: each version's blocks read at their sizes into the
// print windows' settings, the older planning blocks cleared and kept as
// that version says, the table of saved parameters and the preview's
// choices after them; a bad file deleted and every print setting given its
// defaults, never the base; a file of another marker only giving the
// defaults; an old base opened with its print settings file beside it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "framework/FIO.h"
#include "framework/Registre.h"
#include "framework/Traduction.h"
#include "framework/Version.h"
#include "model/BaseDeTest.h"
#include "print/framework/ParametresClassesLibres.h"
#include "print/framework/ParametresConseilsPlannings.h"
#include "print/framework/ParametresImpressionAnciens.h"
#include "print/framework/ParametresPlannings.h"
#include "print/framework/ParametresPlanningsParticuliers.h"
#include "print/framework/WinPParm.h"
#include "print/plannings/SemaineDeTest.h"
#include "print/plannings/WinImpression.h"
#include "store/FluxFichier.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/OctetsFichier.h"
#include "store/WinFichier.h"
#include "store/WinOldFichier.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/Octets.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
// Apart from the other tests of the program, whose file-local names it
// would meet in a batch.
namespace impressions_anciennes {
namespace {

namespace W = WinImpression;
namespace P = ParametresPlannings;

TypeVersion V(std::uint32_t a, std::uint32_t b = 0, std::uint32_t c = 0, std::uint32_t d = 0) {
  return Version::Creer("ZEM", a, b, c, d);
}

std::vector<std::uint8_t> VersOctets(const std::string& s) { return {s.begin(), s.end()}; }

// What the file gives each print window, recognisable.
constexpr const char* TitreEdt = "Titre des classes";
constexpr const char* CommentairePlanning = "Semaine B";
constexpr const char* CommentaireSpecial = "Spéciaux";
constexpr const char* CommentaireConseils = "Conseils";
constexpr const char* PoliceClassesLibres = "Verdana";

// The blocks' bytes as their owners lay them out, a few values off their
// defaults; the instances given their defaults back afterwards.
std::vector<std::uint8_t> BlocEdt() {
  WinPParm::InitialiserParametresImpression(false);
  WinPParm::ParametresImpressionEmploiDuTemps.TitreDePage[2].Assigner(TitreEdt);
  std::ostringstream o;
  EXPECT_TRUE(WinPParm::EcrireParametresImpression(&o));
  WinPParm::InitialiserParametresImpression(false);
  return VersOctets(o.str());
}
std::vector<std::uint8_t> BlocPlannings() {
  P::InitialiserParametresPlannings(false);
  TypeParametresPlannings p = P::Parametres;
  p.Commentaire[1].Assigner(CommentairePlanning);
  p.SansSitesProf[0] = 1;           // at 3612
  p.SansLibelleCoursProf[0] = 1;    // at 3624
  p.AbreviationProfsClasse[0] = 1;  // at 3636
  p.GroupePrecise[0] = 1;           // at 3664
  std::vector<std::uint8_t> o(P::TailleBloc, 0);
  P::EncoderBloc(p, o.data());
  return o;
}
// A block written with its length: its bytes alone.
std::vector<std::uint8_t> SansLongueur(const std::string& s) { return VersOctets(s.substr(4)); }
std::vector<std::uint8_t> BlocSpeciaux() {
  namespace S = ParametresPlanningsParticuliers;
  S::InitialiserParametres(false);
  S::Parametres.Commentaire[0].Assigner(CommentaireSpecial);
  std::ostringstream o;
  EXPECT_TRUE(S::EcrireParametres(&o));
  S::InitialiserParametres(false);
  return SansLongueur(o.str());
}
std::vector<std::uint8_t> BlocConseils() {
  namespace C = ParametresConseilsPlannings;
  C::InitialiserParametresConseilsPlannings(false);
  C::Parametres.Commentaire.Assigner(CommentaireConseils);
  std::vector<std::uint8_t> o = C::Octets();
  C::InitialiserParametresConseilsPlannings(false);
  return o;
}
std::vector<std::uint8_t> BlocClassesLibres() {
  namespace L = ParametresClassesLibres;
  L::InitialiserParametresClassesLibres(false);
  L::Parametres.Police.Assigner(PoliceClassesLibres);
  std::vector<std::uint8_t> o = L::Octets();
  L::InitialiserParametresClassesLibres(false);
  return o;
}

// The parts of a print settings file that a case changes.
struct Contenu {
  std::uint16_t Marque = WinOldFichier::MarqueImpression;
  std::uint32_t NombreArticles = 2;
  std::uint32_t TailleArticle = 2004;
  std::size_t Coupure = 0;  // the file cut to that many bytes (0: whole)
};

// A print settings file of that version, from the offsets of its layout:
// the marker and the 64-byte header, seven options, then each block of the
// version at its size; the blocks passed over are filled with 0xEE, so that
// a block read at the wrong place shows.
std::vector<std::uint8_t> FichierImp(const TypeVersion& v, const Contenu& c = {}) {
  using Version::EstAnterieure;
  EcritureOctets e;
  e.u16(c.Marque).u16(v.Version).u16(v.SousVersion).u16(v.Release).u16(v.SousRelease);
  e.u16(0).u16(0).zeros(52);
  const auto remplir = [&](std::size_t n) { e.o.insert(e.o.end(), n, 0xEE); };
  const auto debut = [&](const std::vector<std::uint8_t>& b, std::size_t n) {
    e.o.insert(e.o.end(), b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n));
  };
  remplir(7);
  debut(BlocEdt(), EstAnterieure(v, {6, 1, 1})      ? 3496
                   : EstAnterieure(v, {7, 0, 0, 0}) ? 3508
                   : EstAnterieure(v, {8, 0, 0, 0}) ? 3520
                   : EstAnterieure(v, {8, 5, 0, 5}) ? 3528
                   : EstAnterieure(v, {9, 0, 0, 0}) ? 3540
                                                    : 3580);
  // The web publication's block.
  if (!EstAnterieure(v, {8, 0, 0, 0}))
    remplir(EstAnterieure(v, {8, 5, 0, 5}) ? 3528 : EstAnterieure(v, {9, 0, 0, 0}) ? 3540 : 3580);
  debut(BlocPlannings(), EstAnterieure(v, {6, 1, 1, 0})   ? 3612
                         : EstAnterieure(v, {7, 0, 0, 0}) ? 3624
                         : EstAnterieure(v, {8, 0, 0, 0}) ? 3636
                                                          : 3676);
  remplir(8792);
  e.octets(BlocSpeciaux());
  if (EstAnterieure(v, {9, 0, 2})) remplir(3992);
  e.octets(BlocConseils());
  e.octets(BlocClassesLibres());
  for (std::size_t n : {1604, 800, 1632, 1056, 6176}) remplir(n);
  if (v.Version > 6)
    for (std::size_t n : {3160, 2372}) remplir(n);
  if (!EstAnterieure(v, {8, 5})) {
    e.u32(c.NombreArticles).u32(c.TailleArticle);
    for (std::int32_t numero : {31, 7}) {
      e.u32(static_cast<std::uint32_t>(numero));
      e.o.insert(e.o.end(), 2000, static_cast<std::uint8_t>(numero));
    }
    // No device mode (the header's count is 0), then the preview's two
    // choices, both off.
    if (!EstAnterieure(v, {9, 0, 0, 0})) e.u8(0).u8(0);
  }
  if (c.Coupure) e.o.resize(c.Coupure);
  return e.o;
}

void Ecrire(const std::string& chemin, const std::vector<std::uint8_t>& o) {
  std::ofstream f(FIO::VersChemin(chemin), std::ios::binary);
  f.write(reinterpret_cast<const char*>(o.data()), static_cast<std::streamsize>(o.size()));
}

std::vector<std::int32_t> NumerosDeLaTable() {
  std::vector<std::int32_t> n;
  for (Xi::TCurseurXi c(W::TableParametres, 1); c.Suivant();)
    n.push_back(static_cast<const W::TArticleParametres*>(c.Article())->Numero);
  return n;
}

// The current slot named after a base of the folder; the program's folder
// another folder.
struct ImpressionsAnciennes : SemaineDeTest {
  DossierTemporaire bases, programme;
  ReponsesScriptees reponses;
  // What the preview's reader is handed: the bytes left after the table.
  std::vector<std::uint8_t> apercu;
  ImpressionsAnciennes() {
    FIO::DefinirDossierProgramme(programme.chemin().string() + "/");
    NommerBase("Lycee.ZEM");
    reponses.ReponseParDefaut(mrOk);
    ParametresImpressionAnciens::Services.LireOptionsApercu = [this](std::istream& f,
                                                                     const TypeVersion&) {
      apercu.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
      return true;
    };
  }
  ~ImpressionsAnciennes() override {
    FIO::DefinirDossierProgramme("");
    MultiFichier::FichiersZEM().Vider();
  }
  void NommerBase(const std::string& nom) {
    TMultiFichier& f = MultiFichier::FichiersZEM();
    while (f.NombreFichiers() <= NetBase::BaseCourante) f.AjouterFichier();
    f.SetNomFichier(NetBase::BaseCourante, nom);
    f.SetRepertoire(NetBase::BaseCourante, bases.chemin().string() + "/");
  }
  // Settings that no file gives, to tell a reading from the defaults.
  static void Derangement() {
    P::Parametres.Commentaire[1].Assigner("ancien");
    P::Parametres.GroupePrecise[0] = 9;
    P::Parametres.UniquementParties[0] = 9;
    W::TArticleParametres a{};
    a.Numero = 500;
    W::EcrireParametres(a);
  }
  // Every print window's settings at their defaults, the table empty.
  static void AttendreDefauts() {
    EXPECT_EQ(WinPParm::ParametresImpressionEmploiDuTemps.TitreDePage[2].vue(), "");
    EXPECT_EQ(P::Parametres.Commentaire[1].vue(), "");
    EXPECT_EQ(P::Parametres.GroupePrecise[0], 0);
    EXPECT_EQ(ParametresPlanningsParticuliers::Parametres.Commentaire[0].vue(), "");
    EXPECT_NE(ParametresConseilsPlannings::Parametres.Commentaire.vue(), CommentaireConseils);
    EXPECT_EQ(ParametresClassesLibres::Parametres.Police.vue(), "Arial");
    EXPECT_EQ(NumerosDeLaTable(), std::vector<std::int32_t>{});
  }
  std::vector<std::string> Textes() const {
    std::vector<std::string> t;
    for (const MessageRecu& m : reponses.MessagesAffiches()) t.push_back(m.Texte);
    return t;
  }
};

TEST_F(ImpressionsAnciennes, EachVersionsBlocksAreReadAtTheirSizes) {
  struct Cas {
    TypeVersion Version;
    bool Sites, Libelles, Abreviations;  // the planning block holds them
    bool GroupePrecise;                  // it holds that choice, else it keeps the former one
    bool Table, Apercu;                  // the file holds the table and the preview's choices
  };
  const Cas cas[] = {
      {V(6, 1, 0, 9), false, false, false, false, false, false},
      {V(6, 1, 1, 0), true, false, false, false, false, false},
      {V(7, 5, 0, 0), true, true, false, false, false, false},
      {V(8, 0, 0, 0), true, true, true, true, false, false},
      {V(8, 5, 0, 5), true, true, true, true, true, false},
      {V(9, 0, 0, 0), true, true, true, true, true, true},
      {V(9, 0, 2, 0), true, true, true, true, true, true},
      {V(12, 0, 9, 1), true, true, true, true, true, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::PrintToString(std::vector<std::uint32_t>{
        c.Version.Version, c.Version.SousVersion, c.Version.Release, c.Version.SousRelease}));
    const std::string chemin = programme.fichier("Lycee.Imp");
    Ecrire(chemin, FichierImp(c.Version));
    Derangement();
    apercu = {0x55};
    P::Parametres.SansSitesProf[0] = 7;
    P::Parametres.SansLibelleCoursProf[0] = 7;
    P::Parametres.AbreviationProfsClasse[0] = 7;
    WinOldFichier::LireImpression("", true, true);
    EXPECT_EQ(Textes(), std::vector<std::string>{});
    EXPECT_TRUE(FluxFichier::Existe(chemin));
    EXPECT_EQ(WinPParm::ParametresImpressionEmploiDuTemps.TitreDePage[2].vue(), TitreEdt);
    EXPECT_EQ(P::Parametres.Commentaire[1].vue(), CommentairePlanning);
    // A short planning block: what it lacks up to byte 3643 cleared.
    EXPECT_EQ(P::Parametres.SansSitesProf[0], c.Sites ? 1 : 0);
    EXPECT_EQ(P::Parametres.SansLibelleCoursProf[0], c.Libelles ? 1 : 0);
    EXPECT_EQ(P::Parametres.AbreviationProfsClasse[0], c.Abreviations ? 1 : 0);
    EXPECT_EQ(P::Parametres.GroupePrecise[0], c.GroupePrecise ? 1 : 9);
    EXPECT_EQ(P::Parametres.UniquementParties[0], c.GroupePrecise ? 0 : 9);
    EXPECT_EQ(ParametresPlanningsParticuliers::Parametres.Commentaire[0].vue(), CommentaireSpecial);
    EXPECT_EQ(ParametresConseilsPlannings::Parametres.Commentaire.vue(), CommentaireConseils);
    EXPECT_EQ(ParametresClassesLibres::Parametres.Police.vue(), PoliceClassesLibres);
    // The table is recreated from the file: empty when the file holds none.
    const std::vector<std::int32_t> table =
        c.Table ? std::vector<std::int32_t>{7, 31} : std::vector<std::int32_t>{};
    EXPECT_EQ(NumerosDeLaTable(), table);
    // The preview's reader is handed the bytes after the table: its two
    // choices in the files that hold them, nothing in the others.
    EXPECT_EQ(apercu, std::vector<std::uint8_t>(c.Apercu ? 2 : 0, 0));
  }
}

TEST_F(ImpressionsAnciennes, TheWebPublicationsBlockGoesToItsOwnerAtItsPlace) {
  std::vector<std::uint8_t> lus;
  TypeVersion version{};
  ParametresImpressionAnciens::Services.LireParametresHTML = [&](std::istream& f,
                                                                 const TypeVersion& v) {
    version = v;
    lus.resize(3540);
    f.read(reinterpret_cast<char*>(lus.data()), 3540);
    return f.gcount() == 3540;
  };
  Ecrire(programme.fichier("Lycee.Imp"), FichierImp(V(8, 6, 0, 0)));
  WinOldFichier::LireImpression("", true, true);
  EXPECT_EQ(version.SousVersion, 6u);
  EXPECT_EQ(lus, std::vector<std::uint8_t>(3540, 0xEE));
  EXPECT_EQ(NumerosDeLaTable(), (std::vector<std::int32_t>{7, 31}));
}

// The faults of a file: each one makes it bad, which the reading then says
// when asked; the file is deleted and every print setting takes its
// defaults, whatever the blocks read before the fault gave.
TEST_F(ImpressionsAnciennes, ABadFileIsDeletedAndGivesTheDefaults) {
  const TypeVersion v = V(12, 0, 9, 1);
  const std::size_t entier = FichierImp(v).size();
  struct Cas {
    const char* Nom;
    Contenu Fichier;
  };
  const Cas cas[] = {
      // More records than the bytes left: the table fails, not the memory.
      {"count beyond the bytes", {WinOldFichier::MarqueImpression, 3, 2004, 0}},
      {"huge count", {WinOldFichier::MarqueImpression, 0x7FFFFFFF, 2004, 0}},
      {"negative count", {WinOldFichier::MarqueImpression, 0xFFFFFFFF, 2004, 0}},
      {"records of 2003 bytes", {WinOldFichier::MarqueImpression, 2, 2003, 0}},
      {"cut in the planning block",
       {WinOldFichier::MarqueImpression, 2, 2004, 66 + 7 + 3580 + 3580 + 100}},
      {"cut in the table's last record",
       {WinOldFichier::MarqueImpression, 2, 2004, entier - 2 - 1000}},
      {"header cut", {WinOldFichier::MarqueImpression, 2, 2004, 40}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const std::string chemin = bases.fichier("Lycee.imp");
    Ecrire(chemin, FichierImp(v, c.Fichier));
    Derangement();
    ReponsesScriptees r;
    r.ReponseParDefaut(mrOk);
    WinOldFichier::LireImpression("", true, true);
    ASSERT_EQ(r.MessagesAffiches().size(), 1u);
    EXPECT_EQ(r.MessagesAffiches()[0].Texte, Traduction::Traduire("WinFichiFichierImpNonLu") + " ");
    EXPECT_FALSE(FIO::EntreeExiste(chemin));
    AttendreDefauts();
  }
}

TEST_F(ImpressionsAnciennes, AFileFoundNowhereOrOfAnotherMarkerOnlyGivesTheDefaults) {
  struct Cas {
    const char* Nom;
    const char* Fichier;  // beside the base; none: no file
    std::uint16_t Marque;
  };
  for (const Cas& c : {Cas{"no file", nullptr, 0}, Cas{"preferences' marker", "Lycee.IMP", 0xFFFE},
                       Cas{"an old base's marker", "LYCEE.Imp", 0xFFFF}}) {
    SCOPED_TRACE(c.Nom);
    std::string chemin;
    if (c.Fichier) {
      chemin = bases.fichier(c.Fichier);
      Contenu contenu;
      contenu.Marque = c.Marque;
      Ecrire(chemin, FichierImp(V(12, 0, 9, 1), contenu));
    }
    Derangement();
    WinOldFichier::LireImpression("", true, true);
    EXPECT_EQ(Textes(), std::vector<std::string>{});
    AttendreDefauts();
    if (c.Fichier) {
      EXPECT_TRUE(FluxFichier::Existe(chemin));
      std::filesystem::remove(FIO::VersChemin(chemin));
    }
  }
}

TEST_F(ImpressionsAnciennes, TheProgramsFolderComesBeforeTheBasesOne) {
  Ecrire(bases.fichier("Lycee.Imp"), FichierImp(V(12, 0, 9, 1)));
  Contenu sansTable;
  sansTable.NombreArticles = 0;
  Ecrire(programme.fichier("lycee.imp"), FichierImp(V(12, 0, 9, 1), sansTable));
  Derangement();
  WinOldFichier::LireImpression("", true, false);
  EXPECT_EQ(P::Parametres.Commentaire[1].vue(), CommentairePlanning);
  EXPECT_EQ(NumerosDeLaTable(), std::vector<std::int32_t>{});
}

TEST_F(ImpressionsAnciennes, ABaseNamedLikeItsPrintFileIsNeverDeleted) {
  // The base's own file has the print settings file's extension: read as
  // one, it is bad, and stays.
  NommerBase("Vieux.imp");
  const std::string base = bases.fichier("Vieux.imp");
  Contenu coupe;
  coupe.Coupure = 500;
  Ecrire(base, FichierImp(V(12, 0, 9, 1), coupe));
  WinOldFichier::LireImpression("", true, false);
  EXPECT_TRUE(FluxFichier::Existe(base));
  AttendreDefauts();
}

TEST_F(ImpressionsAnciennes, AGivenFileIsReadOrToldMissing) {
  const std::string donne = bases.fichier("Autre.IMP");
  Ecrire(donne, FichierImp(V(12, 0, 9, 1)));
  Derangement();
  // The name given takes the print settings file's extension.
  WinOldFichier::LireImpression(bases.fichier("Autre.cfg"), false, true);
  EXPECT_EQ(P::Parametres.Commentaire[1].vue(), CommentairePlanning);
  EXPECT_EQ(Textes(), std::vector<std::string>{});

  WinOldFichier::LireImpression(bases.fichier("Absent.Imp"), false, true);
  EXPECT_EQ(Textes(), std::vector<std::string>{
                          Traduction::Traduire("WinFichiPasFichierImpAttacheACetteBase") + " "});
  // The settings read stay.
  EXPECT_EQ(P::Parametres.Commentaire[1].vue(), CommentairePlanning);
}

TEST_F(ImpressionsAnciennes, ABadGivenFileNotToBeDeletedGivesWayToTheBasesOwn) {
  Contenu coupe;
  coupe.Coupure = 5000;
  const std::string donne = bases.fichier("Autre.Imp");
  Ecrire(donne, FichierImp(V(12, 0, 9, 1), coupe));
  const std::string propre = bases.fichier("Lycee.Imp");
  Contenu mauvais;
  mauvais.TailleArticle = 2003;
  Ecrire(propre, FichierImp(V(12, 0, 9, 1), mauvais));
  WinOldFichier::LireImpression(donne, false, true);
  // Told once, for the file given; the base's own, bad too, deleted quietly.
  EXPECT_EQ(Textes(),
            std::vector<std::string>{Traduction::Traduire("WinFichiFichierImpNonLu") + " "});
  EXPECT_TRUE(FluxFichier::Existe(donne));
  EXPECT_FALSE(FluxFichier::Existe(propre));
  AttendreDefauts();
}

// ---- An old base opened with its print settings file

class BaseAncienneImpression : public ::testing::Test {
 protected:
  void SetUp() override {
    Registre::DefinirFichierReglages(dossier_.fichier("registre.ini"));
    Registre::Initialiser([](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); });
    FIO::DefinirDossierProgramme(programme_.chemin().string() + "/");
    WinFichier::Services.ChoisirFichier = [this](const WinFichier::TDialogueFichier&,
                                                 std::string& nom) {
      if (choix_.empty()) return false;
      nom = dossier_.fichier(choix_.front());
      choix_.pop_front();
      return true;
    };
    reponses_.ReponseParDefaut(mrOk);
    // The smallest old base of the fuzz corpus.
    const char* source = std::getenv("ZEM_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "ZEM_SOURCE_DIR is not set";
    std::filesystem::copy_file(
        FIO::VersChemin(std::string(source) + "/tests/fuzz/corpus/ancienne/v8-5-vide.zem"),
        FIO::VersChemin(dossier_.fichier("Ancienne.ZEM")));
  }
  void TearDown() override {
    WinFichier::FermerLaBase();
    WinFichier::Services.ChoisirFichier = nullptr;
    MultiFichier::FichiersZEM().Vider();
    FIO::DefinirDossierProgramme("");
    Registre::DefinirFichierReglages("");
  }

  DossierTemporaire dossier_, programme_;
  ReponsesScriptees reponses_;
  PatiencesScriptees patiences_;
  BasesDeTest bases_{false};
  std::deque<std::string> choix_;
};

TEST_F(BaseAncienneImpression, GivesTheSettingsOfThePrintFileBesideIt) {
  Ecrire(dossier_.fichier("Ancienne.IMP"), FichierImp(V(12, 0, 9, 1)));
  choix_ = {"Convertie.ZEM"};
  WinFichier::OuvrirBase(dossier_.fichier("Ancienne.ZEM"));
  ASSERT_FALSE(WinOldFichier::EchecLecture);
  EXPECT_EQ(WinPParm::ParametresImpressionEmploiDuTemps.TitreDePage[2].vue(), TitreEdt);
  EXPECT_EQ(P::Parametres.Commentaire[1].vue(), CommentairePlanning);
  EXPECT_EQ(ParametresConseilsPlannings::Parametres.Commentaire.vue(), CommentaireConseils);
  EXPECT_EQ(NumerosDeLaTable(), (std::vector<std::int32_t>{7, 31}));
  EXPECT_TRUE(FluxFichier::Existe(dossier_.fichier("Ancienne.IMP")));
}

TEST_F(BaseAncienneImpression, ABadPrintFileNeverFailsTheBase) {
  Contenu mauvais;
  mauvais.NombreArticles = 1000;
  Ecrire(dossier_.fichier("Ancienne.Imp"), FichierImp(V(12, 0, 9, 1), mauvais));
  choix_ = {"Convertie.ZEM"};
  WinFichier::OuvrirBase(dossier_.fichier("Ancienne.ZEM"));
  ASSERT_FALSE(WinOldFichier::EchecLecture);
  EXPECT_TRUE(FluxFichier::Existe(dossier_.fichier("Ancienne.ZEM")));
  EXPECT_FALSE(FIO::EntreeExiste(dossier_.fichier("Ancienne.Imp")));
  EXPECT_EQ(NumerosDeLaTable(), std::vector<std::int32_t>{});
  // The planning settings have their defaults, not what the file gave
  // before its table.
  EXPECT_EQ(P::Parametres.Commentaire[1].vue(), "");
}

}  // namespace
}  // namespace impressions_anciennes
}  // namespace zem::tests
