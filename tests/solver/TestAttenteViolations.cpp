// The wait windows over the base's violations found again, through the
// program's own wait-window procedure (answered here without a screen): a
// full rebuild counts down the courses left every 10 courses and lets the
// window messages through each time, the one a run makes once the
// violations are switched on included (through the run's host, the
// program's in a calculation window); an update after a change of limits
// shows its window only from 20 courses.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CollegeAPlacer.h"
#include "calendar/SemainesEvaluees.h"
#include "framework/Traduction.h"
#include "generateur/Generateur.h"
#include "solver/base/CalculDeLaBase.h"
#include "solver/base/HoteProgramme.h"
#include "solver/base/ModeleDeLaBase.h"
#include "solver/base/ViolationsDeLaBase.h"
#include "framework/noyau/Noyau.h"
#include "framework/noyau/Patience.h"

namespace zem {
namespace {

// What the wait windows went through, in order.
struct JournalAttente {
  struct Fenetre {
    std::string Message;
    std::int32_t Max = 0;
    std::vector<std::int32_t> Valeurs;
    bool Visible = false;
    int Affichages = 0;
    // The messages let through while it showed.
    int Messages = 0;
  };
  std::vector<Fenetre> Fenetres;
  int MessagesHorsFenetre = 0;
};

class FenetreJournal : public TFenetrePatience {
 public:
  FenetreJournal(JournalAttente& journal, std::size_t rang) : journal_(&journal), rang_(rang) {}
  void Afficher() override {
    Etat().Visible = true;
    ++Etat().Affichages;
  }
  void Masquer() override { Etat().Visible = false; }
  void SetCaption(const std::string&) override {}
  void SetTexteInfoProgression(const std::string&) override {}
  void SetValeurMin(std::int32_t) override {}
  void SetValeurMax(std::int32_t v) override { Etat().Max = v; }
  void SetValeur(std::int32_t v) override {
    Etat().Valeurs.push_back(v);
    valeur_ = v;
  }
  std::int32_t Valeur() const override { return valeur_; }
  void Avancer(std::int32_t pas) override { SetValeur(valeur_ + pas); }
  bool EstInterrompu() const override { return false; }

 private:
  JournalAttente::Fenetre& Etat() { return journal_->Fenetres[rang_]; }
  JournalAttente* journal_;
  std::size_t rang_;
  std::int32_t valeur_ = 0;
};

class AttenteViolationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Enough courses for a class to hold 20 of them.
    tests::PreparerCollegeAPlacer(base_, 90);
    ViolationsDeLaBase::Installer();
    precedenteCreation_ = Patience::DefinirProcCreerFenetrePatience(
        [this](const std::string& message, TXePatienceOptions) -> std::unique_ptr<TFenetrePatience> {
          journal_.Fenetres.emplace_back();
          journal_.Fenetres.back().Message = message;
          return std::make_unique<FenetreJournal>(journal_, journal_.Fenetres.size() - 1);
        });
    precedentsMessages_ = Noyau::DefinirTraitementMessages([this] {
      if (!journal_.Fenetres.empty() && journal_.Fenetres.back().Visible)
        ++journal_.Fenetres.back().Messages;
      else
        ++journal_.MessagesHorsFenetre;
    });
  }
  void TearDown() override {
    Patience::DefinirProcCreerFenetrePatience(std::move(precedenteCreation_));
    Noyau::DefinirTraitementMessages(std::move(precedentsMessages_));
    ViolationsDeLaBase::Retirer();
    generateur::LibererCollege();
  }

  generateur::TBaseGeneree base_;
  JournalAttente journal_;
  Patience::TProcCreerFenetrePatience precedenteCreation_;
  Noyau::TProcedure precedentsMessages_;
};

TEST_F(AttenteViolationsTest, RebuildsAndUpdatesShowTheirWaitThroughTheProgramsProcedure) {
  tests::PlacerCollege(true);
  ASSERT_TRUE(ViolationsDeLaBase::BaseAvecViolations());
  journal_ = {};
  const TModelePlacement m = ModeleDeLaBase::LireModele();

  // A full rebuild: every teaching course counted, the courses left shown
  // from the maximum down to 0 every 10 courses, a message pass each time.
  std::int32_t enseignement = 0;
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c)
    if (m.EstCours(c) && m.StatutCours[c] == 0) ++enseignement;
  ASSERT_GT(enseignement, 20);
  ASSERT_TRUE(ViolationsDeLaBase::Reconstruire());
  ASSERT_EQ(journal_.Fenetres.size(), 1u);
  {
    const JournalAttente::Fenetre& f = journal_.Fenetres[0];
    const std::string texte =
        Traduction::Traduire(TGestionViolationsBase::CleReconstruction);
    EXPECT_FALSE(texte.empty());
    EXPECT_EQ(f.Message, texte);
    EXPECT_EQ(f.Max, enseignement);
    std::vector<std::int32_t> attendues{enseignement};
    for (std::int32_t r = enseignement - 1; r >= 0; --r)
      if (r % 10 == 0) attendues.push_back(r);
    EXPECT_EQ(f.Valeurs, attendues);
    EXPECT_EQ(f.Messages, static_cast<int>(attendues.size()) - 1);
    EXPECT_EQ(f.Affichages, 1);
    EXPECT_FALSE(f.Visible);
  }
  EXPECT_EQ(journal_.MessagesHorsFenetre, 0);

  // An update after a change of limits: the courses of the resource (and
  // of those overlapping it), under a window only from 20 courses.
  auto coursDe = [&](std::uint8_t genre, std::uint32_t r) {
    int n = 0;
    for (std::uint32_t c = 1; c <= m.NombreCours(); ++c)
      if (m.EstCours(c) && m.StatutCours[c] == 0 && m.Parente[c] != CoursParent &&
          TViolationPotentielle::SemainesRessourceDansCours(m, c, genre, r, Hebdo::Annee) != 0)
        ++n;
    return n;
  };
  std::pair<std::uint8_t, std::uint32_t> peu{0, 0}, beaucoup{0, 0};
  for (std::uint32_t l = 1; l < m.LienCours.size(); ++l) {
    const std::uint8_t genre = m.LienGenre[l];
    if (genre != GenreProfesseur && genre != GenreClasse) continue;
    const int n = coursDe(genre, m.LienRessource[l]);
    if (n > 0 && n < 20 && peu.second == 0) peu = {genre, m.LienRessource[l]};
    if (n >= 20 && beaucoup.second == 0) beaucoup = {genre, m.LienRessource[l]};
  }
  ASSERT_NE(peu.second, 0u);
  ASSERT_NE(beaucoup.second, 0u);
  struct Cas {
    const char* nom;
    std::pair<std::uint8_t, std::uint32_t> ressource;
    bool fenetre;
  };
  for (const Cas& k : {Cas{"fewer than 20 courses", peu, false},
                       Cas{"20 courses or more", beaucoup, true}}) {
    journal_ = {};
    ASSERT_TRUE(ViolationsDeLaBase::ActualiserRessources({k.ressource})) << k.nom;
    ASSERT_EQ(journal_.Fenetres.size(), k.fenetre ? 1u : 0u) << k.nom;
    if (!k.fenetre) continue;
    const JournalAttente::Fenetre& f = journal_.Fenetres[0];
    EXPECT_EQ(f.Message, Traduction::Traduire(TGestionViolationsBase::CleMiseAJour)) << k.nom;
    EXPECT_FALSE(f.Message.empty()) << k.nom;
    EXPECT_EQ(f.Max, coursDe(k.ressource.first, k.ressource.second)) << k.nom;
    EXPECT_EQ(f.Valeurs.back(), 0) << k.nom;
    EXPECT_EQ(f.Messages, static_cast<int>(f.Valeurs.size()) - 1) << k.nom;
    EXPECT_FALSE(f.Visible) << k.nom;
  }
  EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});
}

// A run that switches the violations on finds them all again at its first
// safe point, its wait shown through the run's host: under the program's
// wait window when the host is the program's (a calculation window), as a
// rebuild asked from the settings is; nothing shown through the null host
// of the tests and the benchmarks.
TEST_F(AttenteViolationsTest, ARunSwitchingTheViolationsOnShowsItsRebuildThroughItsHost) {
  const std::string texte = Traduction::Traduire(TGestionViolationsBase::CleReconstruction);
  auto reconstructions = [&] {
    std::vector<const JournalAttente::Fenetre*> r;
    for (const JournalAttente::Fenetre& f : journal_.Fenetres)
      if (f.Message == texte) r.push_back(&f);
    return r;
  };
  // Through the null host: no window.
  tests::PlacerCollege(true);
  ASSERT_TRUE(ViolationsDeLaBase::BaseAvecViolations());
  EXPECT_EQ(reconstructions().size(), 0u);
  EXPECT_EQ(journal_.MessagesHorsFenetre, 0);

  // Through the program's host: the wait window counting down.
  journal_ = {};
  THoteProgramme hote;
  SemainesEvaluees::Calculer();
  TCalculDeLaBase calcul(SemainesEvaluees::DeLaBase(), hote);
  calcul.ActiverViolations(false);
  calcul.ActiverViolations(true);
  calcul.PreparerCalcul();
  calcul.Lancer();
  ASSERT_TRUE(calcul.Ecrit());
  ASSERT_EQ(reconstructions().size(), 1u);
  const JournalAttente::Fenetre& f = *reconstructions()[0];
  EXPECT_GT(f.Max, 20);
  ASSERT_FALSE(f.Valeurs.empty());
  EXPECT_EQ(f.Valeurs.front(), f.Max);
  EXPECT_EQ(f.Valeurs.back(), 0);
  EXPECT_EQ(f.Messages, static_cast<int>(f.Valeurs.size()) - 1);
  EXPECT_EQ(f.Affichages, 1);
  EXPECT_FALSE(f.Visible);
}

}  // namespace
}  // namespace zem
