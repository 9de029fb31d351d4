// What the frame promises of every table built on it, checked on each table
// that the declaration of a base builds (and on the frame's test tables), so
// that a table written later is covered without a line of test code: random
// records of each of its layouts go from the file to the record and back,
// its default records refuse to be changed or deleted, an Ident is never
// given twice, its dump shows every field's value; and the registry of every
// table holds together (references, cascades, usage bits).

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "TablePersonnes.h"
#include "ConseilsDeTest.h"
#include "EcoleDeTest.h"
#include "OutilsTables.h"
#include "model/meetings/WinRencontre.h"
#include "model/forecast/WinAlignementMatierePrevisionnel.h"
#include "model/forecast/WinAlignementPrevisionnel.h"
#include "model/meetings/WinSessionRencontre.h"
#include "framework/MethodesChaine.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinMEFStat4GEP.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "model/UniteTable.h"
#include "model/WinTraitement.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinFamille.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/relations/WinReseau.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "model/relations/WinSousFamille.h"
#include "store/NetBase.h"
#include "store/OctetsFichier.h"
#include "support/DossierTemporaire.h"

namespace zem::tests {
namespace {

std::vector<std::string> TablesConstruites() {
  std::vector<std::string> noms;
  for (const auto& t : WinReseau::Tables())
    if (t.Declarer) noms.emplace_back(t.Nom);
  noms.emplace_back("PERSONNE");
  noms.emplace_back("LIEN");
  return noms;
}

using Octets = std::vector<std::uint8_t>;

// Records that random ones cannot give a table whose references' tables
// depend on the kinds of the records they name: the family assignments need
// families of the kinds that hold elements.
void PreparerReferences(const std::string& table) {
  // The mother-daughter links need relations, which need a formation and
  // subjects that a new base does not hold.
  // The forecast services and the teachers of alignments need alignment
  // subjects, which need an alignment and subjects other than the default.
  if (table == "SERVICEPREVISIONNEL" || table == "RELATIONALIGNEMENTMATIERE") {
    for (const char* code : {"MA", "FR", "HG"}) {
      ASSERT_TRUE(WinMatiere::CreerMatiere(code, code));
      const std::uint32_t matiere = WinMatiere::Unite().NumeroCourant();
      ASSERT_TRUE(WinAlignementPrevisionnel::CreerAlignementPrevisionnel(matiere, 0));
      ASSERT_TRUE(WinAlignementMatierePrevisionnel::CreerAlignementMatierePrevisionnel(
          matiere, WinAlignementPrevisionnel::Unite().NumeroCourant()));
    }
    return;
  }
  if (table == "RELATIONRELATIONSMATIEREMEF" || table == "RELATIONSERVICEMATIEREMEF" ||
      table == "RELATIONSERVICECLASSEPREVMATIEREMEF" || table == "RELATIONSTRUCTUREMATIEREMEF") {
    ASSERT_TRUE(WinMEF::CreerMEF("10110", "001", "4G", "Quatrième", false));
    const std::uint32_t mef = WinMEF::Unite().NumeroCourant();
    for (const char* code : {"MA", "FR", "HG"}) {
      ASSERT_TRUE(WinMatiere::CreerMatiere(code, code));
      ASSERT_TRUE(WinRelationMatiereMEF::CreerRelationMatiereMEF(
          0, WinMatiere::Unite().NumeroCourant(), mef, false));
    }
    return;
  }
  // What refers to class councils needs councils, which need a session and
  // a council course each.
  if (table == "INDISPONIBILITECONSEIL" || table == "CONVOCATIONCONSEIL") {
    const std::uint32_t session = SessionDeTest{}.Creer();
    for (std::uint32_t ident = 1; ident <= 3; ++ident) ASSERT_NE(ConseilDeTest(ident, session), 0u);
    return;
  }
  // The meetings' links and unavailabilities need a meeting, which needs a
  // session, a student and a teacher.
  if (table == "DISPONIBILITERENCONTRE" || table == "RELATIONRENCONTRERESPONSABLE") {
    ASSERT_TRUE(WinSessionRencontre::CreerSessionRencontre(
        "Soirée", 1020, 120, 46000, 5, WinPeriode::NumeroPeriodeAnneeComplete()));
    const std::uint32_t session = WinSessionRencontre::Unite().NumeroCourant();
    ASSERT_TRUE(WinProfesseur::CreerProfesseur("Curie", "Marie"));
    const std::uint32_t prof = WinProfesseur::Unite().NumeroCourant();
    TEleve& e = *WinEleve::Unite().Tampon();
    WinEleve::InitialiserEleve(e);
    e.Nom = "Curie";
    ASSERT_TRUE(WinEleve::InsererEleveCourant());
    ASSERT_TRUE(WinRencontre::CreerRencontre(session, WinEleve::Unite().NumeroCourant(), prof));
    return;
  }
  // The courses' links need GEP services, which need a modality, a GEP
  // subject and a GEP division.
  if (table == "RELATIONCOURSSERVICEGEP") {
    ASSERT_TRUE(WinModaliteGEP::CreerModaliteGEP("CG"));
    for (const std::uint32_t ident : {1u, 2u}) ASSERT_NE(InsererArticleDe("MATIEREGEP", ident), 0u);
    ASSERT_NE(DivisionGEPDeTest("2NDE1"), 0u);
    return;
  }
  // The students' options need GEP students, kept as bytes.
  if (table == "RELATIONMATIEREELEVEGEP" || table == "RELATIONGROUPEELEVEGEP") {
    for (const std::uint32_t ident : {1u, 2u, 3u}) ASSERT_NE(InsererArticleDe("ELEVEGEP", ident), 0u);
    return;
  }
  // A GEP formation names its MEFSTAT4 code by its text.
  if (table == "MEFGEP") {
    for (const char* code : {"2111", "2112"}) ASSERT_TRUE(WinMEFStat4GEP::CreerMEFStat4GEP(code));
    return;
  }
  if (table != "RELATIONFAMILLE") return;
  for (const std::uint8_t genre :
       {WinFamille::FamMatiere, WinFamille::FamProfesseur, WinFamille::FamEleve}) {
    ASSERT_TRUE(WinFamille::CreerFamille("F" + std::to_string(genre), genre));
    ASSERT_TRUE(WinSousFamille::CreerSousFamille("S" + std::to_string(genre),
                                                 WinFamille::Unite().NumeroCourant()));
  }
}

class Conformite : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    bases_.Nouvelle();
    unite_ = UniteTable::Trouver(GetParam());
    ASSERT_NE(unite_, nullptr) << GetParam();
    ASSERT_FALSE(unite_->Brute());
    PreparerReferences(GetParam());
    // Each built table referred to holds a few records (a new base may leave
    // it empty), so that the references have several to name, and the keys
    // of a table of links several values.
    for (const TReferenceTable& r : D().References) {
      for (const TTableNommee& c : r.Cibles) {
        TUniteTable* cible = c.Unite();
        if (!cible || cible == unite_ || cible->Brute()) continue;
        for (int essai = 0; essai < 8 && cible->Nombre() < 8; ++essai) Inserer(*cible);
        ASSERT_GT(cible->Nombre(), 0u) << cible->Nom();
      }
    }
  }
  void TearDown() override { EXPECT_TRUE(WinTraitement::Commandes().empty()); }

  const TDescriptionTable& D() const { return unite_->Description(); }

  // A random record of a layout in the file's bytes: every field a value of
  // its kind as a file holds it (a boolean 0 or 1, a string its length and
  // characters, zeros after), every reference a record of its table (of a
  // genre whose table has records), or none where it may be empty.
  Octets Aleatoire(const TDisposition& d) { return Aleatoire(*unite_, d); }
  Octets Aleatoire(TUniteTable& unite, const TDisposition& d) {
    Octets f(d.Taille, 0);
    std::uniform_int_distribution<int> octet(0, 255);
    for (const TCodec& c : d.Champs)
      for (std::uint32_t e = 0; e < c.Nombre; ++e) {
        std::uint8_t* p = f.data() + c.Fichier + e * c.TailleFichier;
        switch (c.Genre) {
          case TGenreCodec::Entier:
          case TGenreCodec::Cardinal:
          case TGenreCodec::Octets: {
            const std::uint32_t n = std::min(c.TailleFichier, c.TailleMemoire);
            for (std::uint32_t i = 0; i < n; ++i) p[i] = static_cast<std::uint8_t>(octet(alea_));
            // A signed value wider in the file than in memory holds its sign there.
            if (c.Genre == TGenreCodec::Entier && (p[n - 1] & 0x80))
              for (std::uint32_t i = n; i < c.TailleFichier; ++i) p[i] = 0xFF;
            break;
          }
          case TGenreCodec::Reel: {
            // The reals of a record are dates: of the days the program handles.
            const double v = std::uniform_real_distribution<double>(-693593.0, 2958465.0)(alea_);
            if (c.TailleFichier == 8) {
              std::uint64_t bits;
              std::memcpy(&bits, &v, 8);
              OctetsFichier::Ecrire64(p, bits);
            } else {
              const float x = static_cast<float>(v);
              std::uint32_t bits;
              std::memcpy(&bits, &x, 4);
              OctetsFichier::Ecrire32(p, bits);
            }
            break;
          }
          case TGenreCodec::Booleen:
            p[0] = static_cast<std::uint8_t>(octet(alea_) % 2);
            break;
          case TGenreCodec::Chaine: {
            const int capacite = static_cast<int>(std::min(c.TailleFichier, c.TailleMemoire)) - 1;
            const int n = std::uniform_int_distribution<int>(0, capacite)(alea_);
            p[0] = static_cast<std::uint8_t>(n);
            for (int i = 1; i <= n; ++i)
              p[i] = static_cast<std::uint8_t>(std::uniform_int_distribution<int>('a', 'z')(alea_));
            break;
          }
          default:
            break;
        }
      }
    // A formation's MEFSTAT4 code: none, or one of the codes there are.
    if (unite.Nom() == "MEFGEP")
      for (const TCodec& c : d.Champs)
        if (c.Memoire == OctetsFichier::Decalage(&TMEFGEP::CodeMEFStat4)) {
          const bool aucun = octet(alea_) % 3 == 0;
          std::memset(f.data() + c.Fichier, 0, c.TailleFichier);
          if (!aucun) std::memcpy(f.data() + c.Fichier, "\x04" "2111", 5);
        }
    for (const TCodec& c : d.Champs) {
      if (c.Genre != TGenreCodec::Reference) continue;
      const TReferenceTable& r = *unite.ReferenceEn(c.Memoire);
      std::vector<std::size_t> rangs;
      for (std::size_t i = 0; i < r.Cibles.size(); ++i)
        if (TUniteTable* cible = r.Cibles[i].Unite(); cible && cible->Nombre() > 0)
          rangs.push_back(i);
      std::uint32_t ident = 0;
      const std::size_t rang =
          rangs.empty()
              ? 0
              : rangs[std::uniform_int_distribution<std::size_t>(0, rangs.size() - 1)(alea_)];
      if (r.Genre >= 0)
        for (const TCodec& g : d.Champs)
          if (g.Memoire == static_cast<std::uint32_t>(r.Genre))
            OctetsFichier::EcrireEntier(f.data() + g.Fichier, g.TailleFichier,
                                        r.ValeursGenre.empty() ? rang : r.ValeursGenre[rang]);
      // A reference whose function names no table for the record, and
      // that is then empty, holds 0 as the program writes it (the function
      // reads plain fields only).
      bool sansTable = false;
      if (r.Selon && r.GenreInconnu == TGenreInconnu::Vider) {
        Octets plain(unite.Description().TailleArticle, 0);
        OctetsFichier::DecoderChamps(d.Champs, f.data(), plain.data());
        sansTable = r.Selon(plain.data()) < 0;
      }
      if (!rangs.empty() && !sansTable && !(r.PeutEtreVide && octet(alea_) % 4 == 0)) {
        TUniteTable* cible = r.Cibles[rang].Unite();
        std::vector<std::uint32_t> idents;
        cible->Parcourir(0, [&] {
          idents.push_back(cible->Ident(cible->NumeroCourant()));
          return false;
        });
        ident = idents[std::uniform_int_distribution<std::size_t>(0, idents.size() - 1)(alea_)];
      }
      OctetsFichier::EcrireEntier(f.data() + c.Fichier, c.TailleFichier, ident);
    }
    return f;
  }

  // The memory bytes the codecs of a layout give a value.
  static Octets Couverts(const TDisposition& d, const Octets& article) {
    Octets r(article.size(), 0);
    for (const TCodec& c : d.Champs)
      if (c.Genre != TGenreCodec::Repetition && c.Genre != TGenreCodec::Zeros)
        std::memcpy(r.data() + c.Memoire, article.data() + c.Memoire, c.TailleMemoire * c.Nombre);
    std::memcpy(r.data(), article.data(), 8);  // Position and Ident
    return r;
  }

  // A random record taken into the store; 0 when its keys are taken.
  std::uint32_t Inserer() { return Inserer(*unite_); }
  std::uint32_t Inserer(TUniteTable& unite) {
    const TDescriptionTable& d = unite.Description();
    // A reference whose table a function chooses refuses most random records.
    bool selon = false;
    for (const TReferenceTable& r : d.References) selon = selon || r.Selon;
    for (int essai = 0; essai < (selon ? 400 : 20); ++essai) {
      Octets f = Aleatoire(unite, d.Dispositions[0]);
      // Its Ident is the store's to give (a read would raise the counter to it).
      for (const TCodec& c : d.Dispositions[0].Champs)
        if (c.Memoire == 4) std::memset(f.data() + c.Fichier, 0, c.TailleFichier);
      Octets a(d.TailleArticle);
      if (!unite.Lire(d.Dispositions[0], f.data(), a.data(), 0, 0)) continue;
      std::memcpy(unite.Handle(), a.data(), a.size());
      if (unite.InsererCourant()) return unite.NumeroCourant();
    }
    return 0;
  }

  DossierTemporaire dossier_;
  BasesDeTest bases_;
  TUniteTable* unite_ = nullptr;
  std::mt19937 alea_{20250901};
};

TEST_P(Conformite, RandomRecordsOfEachLayoutGoToTheRecordAndBack) {
  for (std::size_t k = 0; k < D().Dispositions.size(); ++k) {
    const TDisposition& d = D().Dispositions[k];
    if (d.Illisible || d.Abandonnee) continue;
    for (int essai = 0; essai < 50; ++essai) {
      SCOPED_TRACE("disposition " + std::to_string(k) + ", essai " + std::to_string(essai));
      const Octets f = Aleatoire(d);
      Octets a1(D().TailleArticle, 0xA5), a2(D().TailleArticle, 0x5A);
      if (!unite_->Lire(d, f.data(), a1.data(), 0x100, 0)) {
        // Only a reference whose table a function chooses may refuse it.
        bool selon = false;
        for (const TReferenceTable& r : D().References) selon = selon || r.Selon;
        EXPECT_TRUE(selon);
        continue;
      }
      for (const TCodec& c : d.Champs)
        if (c.Genre == TGenreCodec::Constante) {
          Octets attendu(c.TailleMemoire, 0);
          std::memcpy(attendu.data(), &c.Valeur, std::min<std::size_t>(c.TailleMemoire, 8));
          EXPECT_EQ(Octets(a1.begin() + c.Memoire, a1.begin() + c.Memoire + c.TailleMemoire),
                    attendu);
        }
      Octets b1(D().Dispositions[0].Taille, 0), b2(D().Dispositions[0].Taille, 0);
      ASSERT_TRUE(unite_->Ecrire(a1.data(), b1.data(), 0x100, 1));
      if (k == 0) {
        EXPECT_EQ(b1, f);  // the current layout: the same bytes
      }
      ASSERT_TRUE(unite_->Lire(D().Dispositions[0], b1.data(), a2.data(), 0x100, 0));
      EXPECT_EQ(Couverts(D().Dispositions[0], a2), Couverts(D().Dispositions[0], a1));
      ASSERT_TRUE(unite_->Ecrire(a2.data(), b2.data(), 0x100, 1));
      EXPECT_EQ(b2, b1);
    }
  }
}

TEST_P(Conformite, DefaultRecordsRefuseToBeChangedOrDeleted) {
  std::vector<std::uint32_t> parDefaut;
  unite_->Parcourir(0, [&] {
    if (unite_->EstParDefaut()) parDefaut.push_back(unite_->NumeroCourant());
    return false;
  });
  if (!D().EstParDefaut) {
    EXPECT_TRUE(parDefaut.empty());
  }
  for (std::uint32_t n : parDefaut) {
    EXPECT_FALSE(unite_->Supprimer(n, false)) << n;
    EXPECT_TRUE(unite_->Existe(n)) << n;
    for (const TModificateur& m : D().Modificateurs) {
      if (m.ModifiableParDefaut) continue;
      EXPECT_FALSE(unite_->AppliquerA(
          n, [&] { return unite_->ModifierCourant(m.Numero, {}, [](void*) {}); }))
          << n << " " << int{m.Numero};
    }
  }
  EXPECT_TRUE(unite_->VerifierParDefaut(false, false));
}

TEST_P(Conformite, AnIdentIsNeverGivenTwice) {
  std::vector<std::uint32_t> numeros;
  for (int i = 0; i < 3; ++i)
    if (const std::uint32_t n = Inserer()) numeros.push_back(n);
  ASSERT_FALSE(numeros.empty());
  const std::uint32_t dernier = unite_->DernierIdent();
  ASSERT_EQ(unite_->Ident(numeros.back()), dernier);
  ASSERT_TRUE(unite_->Supprimer(numeros.back(), true));
  const std::uint32_t apres = Inserer();
  ASSERT_NE(apres, 0u);
  EXPECT_EQ(unite_->Ident(apres), dernier + 1);
  // Saved and read back: the counter with it.
  ASSERT_TRUE(bases_.Enregistrer(dossier_.fichier("Idents.ZEM")));
  ASSERT_TRUE(bases_.Charger(dossier_.fichier("Idents.ZEM")));
  EXPECT_EQ(unite_->DernierIdent(), dernier + 1);
  const std::uint32_t relu = Inserer();
  ASSERT_NE(relu, 0u);
  EXPECT_EQ(unite_->Ident(relu), dernier + 2);
}

TEST_P(Conformite, TheDumpShowsEveryFieldsValue) {
  const std::uint32_t n = Inserer();
  ASSERT_NE(n, 0u);
  TEnsembleChamps tous;
  for (int i = 0; i < static_cast<int>(D().Champs.size()) + 3; ++i) tous.Inclure(i);
  const std::string dump = unite_->Decrire(n, tous, "", 0, false, false);
  ASSERT_TRUE(unite_->AllerA(n));
  const auto* a = static_cast<const std::uint8_t*>(unite_->Handle());
  EXPECT_EQ(dump.find(D().Mot + " : N°" + std::to_string(n) + ";"), 0u) << dump;
  for (const TChampDecrit& c : D().Champs) {
    if (c.Nom.empty()) continue;  // a place in the numbering that shows nothing
    const std::uint8_t* m = a + c.Memoire;
    std::uint64_t valeur = 0;
    std::memcpy(&valeur, m, std::min<std::size_t>(c.Taille, 8));
    const auto signe = [&] {
      const unsigned bits = 8 * c.Taille;
      if (bits >= 64) return static_cast<std::int64_t>(valeur);
      const std::uint64_t s = std::uint64_t{1} << (bits - 1);
      return static_cast<std::int64_t>(((valeur & ((s << 1) - 1)) ^ s) - s);
    };
    std::string attendu;
    switch (c.Genre) {
      case TGenreAffichage::Chaine:
        attendu = "'" + std::string(reinterpret_cast<const char*>(m + 1), m[0]) + "'";
        break;
      case TGenreAffichage::Entier:
        attendu = std::to_string(signe());
        break;
      case TGenreAffichage::Reference:
        attendu = std::to_string(valeur);
        break;
      case TGenreAffichage::Cardinal:
        attendu = std::to_string(valeur);
        break;
      case TGenreAffichage::Booleen:
        attendu = Traduction::Traduire(valeur ? "WinConst/Vrai" : "WinConst/Faux");
        break;
      case TGenreAffichage::VraiFaux:
        attendu = TMethodesConversionChaine::BooleenEnChaine(valeur != 0);
        break;
      case TGenreAffichage::Duree:
        attendu = TCustomTime::DureeEnChaine(static_cast<std::int32_t>(signe()), false,
                                             !Times::Reglages().SaisieEnMinutes);
        break;
      case TGenreAffichage::Texte:
        attendu = c.Texte(a);
        break;
      case TGenreAffichage::LibelleReference:
        attendu = unite_->TexteValeur(c.Genre, a, c.Memoire, c.Taille);
        break;
    }
    // A field named after the record's own values (none: not shown).
    const std::string nom = c.NomSelon ? c.NomSelon(a) : c.Nom;
    if (nom.empty()) {
      EXPECT_EQ(dump.find(" " + c.Nom + " = "), std::string::npos) << dump;
      continue;
    }
    EXPECT_NE(dump.find(" " + nom + " = " + attendu + ";"), std::string::npos)
        << nom << " in " << dump;
  }
}

INSTANTIATE_TEST_SUITE_P(Tables, Conformite, ::testing::ValuesIn(TablesConstruites()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

TEST(Registre, EveryReferenceOfEveryTableIsCovered) {
  BasesDeTest bases;
  bases.Nouvelle();
  for (const std::string& nom : TablesConstruites())
    EXPECT_NE(UniteTable::Trouver(nom), nullptr) << nom;
  EXPECT_EQ(UniteTable::VerifierRegistre(), std::vector<std::string>{});
}

}  // namespace
}  // namespace zem::tests
