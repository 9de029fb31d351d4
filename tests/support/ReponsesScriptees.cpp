/*
 * Answers the program's messages and wait procedures from a test's script instead of from windows.
 * Each constructor installs lambdas that hold this object and keeps the procedures they displace;
 * the destructor puts those back, so nested scopes must end in the reverse order of their start. A
 * message goes through the private Repondre, which picks the answer and records the call. A wait
 * window writes into a record it shares with PatiencesScriptees, so a test can read it once the
 * window is gone.
 */
#include "support/ReponsesScriptees.h"

#include <gtest/gtest.h>

#include "framework/PagesDeCode.h"

namespace zem::tests {

ReponsesScriptees::ReponsesScriptees() {
  precedente_ = VclDialogue::DefinirProcAfficherMessage(
      [this](bool Afficher, const std::string& Texte, const std::string& Titre, std::uint8_t Genre,
             TBoutonsMessage Boutons, QWidget* Controle, std::int32_t, std::int32_t, std::int32_t,
             bool Immediat) {
        return Repondre(Afficher, Texte, Titre, Genre, Boutons, Controle, Immediat);
      });
}

// The former procedure goes back before the count is checked. With two answers scripted and one
// taken, one is left and the test fails.
ReponsesScriptees::~ReponsesScriptees() {
  VclDialogue::DefinirProcAfficherMessage(std::move(precedente_));
  EXPECT_EQ(ReponsesRestantes(), 0) << "scripted answers left unused";
}

ReponsesScriptees& ReponsesScriptees::Repondre(std::int32_t reponse) {
  script_.push_back(reponse);
  return *this;
}

void ReponsesScriptees::ReponseParDefaut(std::int32_t reponse) { parDefaut_ = reponse; }

// A call with Immediat false is left out even if Afficher is true, since Repondre gives it no
// scripted answer.
std::vector<MessageRecu> ReponsesScriptees::MessagesAffiches() const {
  std::vector<MessageRecu> r;
  for (const MessageRecu& m : messages_)
    if (m.Afficher && m.Immediat) r.push_back(m);
  return r;
}

// The order of the cases decides who uses up the script. With the single answer mrYes, a call with
// Afficher false leaves prochaine_ at 0, and the next one shown takes mrYes and moves it to 1.
std::int32_t ReponsesScriptees::Repondre(bool Afficher, const std::string& Texte,
                                         const std::string& Titre, std::uint8_t Genre,
                                         TBoutonsMessage Boutons, QWidget* Controle,
                                         bool Immediat) {
  MessageRecu m;
  m.Afficher = Afficher;
  m.Texte = Texte;
  m.Titre = Titre;
  m.Genre = Genre;
  m.Boutons = ValeurBoutons(Boutons);
  m.AvecControle = Controle != nullptr;
  m.Immediat = Immediat;
  if (!Afficher) {
    m.Reponse = VclDialogue::ReponseSansAffichage(Boutons);
  } else if (!Immediat) {
    m.Reponse = mrCancel;
  } else if (prochaine_ < script_.size()) {
    m.Reponse = script_[prochaine_++];
  } else if (parDefaut_) {
    m.Reponse = *parDefaut_;
  } else {
    // The failure does not stop the code under test, which still needs an answer and gets
    // mrCancel. The text is converted because the test output is read as UTF-8.
    ADD_FAILURE() << "unexpected message: " << PagesDeCode::AnsiVersUtf8(Texte);
    m.Reponse = mrCancel;
  }
  // Recorded last, so that the copy kept holds the answer too.
  messages_.push_back(m);
  return m.Reponse;
}

namespace {

class FenetreScriptee : public TFenetrePatience {
 public:
  // The limit is copied, so a later InterrompreApres leaves the windows already made as they are.
  FenetreScriptee(std::shared_ptr<PatiencesScriptees::Fenetre> etat, int interrompreApres)
      : etat_(std::move(etat)), interrompreApres_(interrompreApres) {}
  void Afficher() override {
    etat_->Visible = true;
    ++etat_->Affichages;
  }
  void Masquer() override { etat_->Visible = false; }
  void SetCaption(const std::string& texte) override { etat_->Message = texte; }
  void SetTexteInfoProgression(const std::string&) override {}
  void SetValeurMin(std::int32_t v) override {
    etat_->Min = v;
    // The value goes through Borner again whenever a bound changes, so that it is held against the
    // new range and not the old one.
    etat_->Valeur = Patience::Borner(etat_->Valeur, etat_->Min, etat_->Max);
  }
  void SetValeurMax(std::int32_t v) override {
    etat_->Max = v;
    etat_->Valeur = Patience::Borner(etat_->Valeur, etat_->Min, etat_->Max);
  }
  void SetValeur(std::int32_t v) override {
    etat_->Valeur = Patience::Borner(v, etat_->Min, etat_->Max);
  }
  std::int32_t Valeur() const override { return etat_->Valeur; }
  void Avancer(std::int32_t pas) override {
    // The sum is made in 64 bits: 2147483647 plus a step of 1 would overflow 32 bits before Borner
    // could see it.
    etat_->Valeur =
        Patience::Borner(static_cast<std::int64_t>(etat_->Valeur) + pas, etat_->Min, etat_->Max);
  }
  // The count can grow in a const method because it lives in the shared record. With a limit of 2,
  // the first question gets false, the second and later ones true.
  bool EstInterrompu() const override {
    ++etat_->Questions;
    return interrompreApres_ > 0 && etat_->Questions >= interrompreApres_;
  }

 private:
  std::shared_ptr<PatiencesScriptees::Fenetre> etat_;
  int interrompreApres_;
};

}  // namespace

PatiencesScriptees::PatiencesScriptees() {
  precedentePatience_ =
      Patience::DefinirProcPatience([this](const std::string& m, const Patience::TProcedure& t) {
        messages_.push_back(m);
        t();
      });
  precedenteCreation_ = Patience::DefinirProcCreerFenetrePatience(
      [this](const std::string& m, TXePatienceOptions o) -> std::unique_ptr<TFenetrePatience> {
        messages_.push_back(m);
        auto etat = std::make_shared<Fenetre>();
        etat->Message = m;
        etat->Options = o;
        fenetres_.push_back(etat);
        return std::make_unique<FenetreScriptee>(etat, interrompreApres_);
      });
  // One lambda serves both hooks, as they take the same arguments.
  auto simple = [this](const std::string& m, const Patienc2::TProcedure& t) {
    messages_.push_back(m);
    t();
  };
  precedente2_ = Patienc2::DefinirProcPatience(simple);
  precedente2Methode_ = Patienc2::DefinirProcPatienceMethode(simple);
  precedente2Donnee_ = Patienc2::DefinirProcPatienceDonnee(
      [this](const std::string& m, Patienc2::TProcedureDonnee p, void* d) {
        messages_.push_back(m);
        p(d);
      });
  precedente2Valeur_ = Patienc2::DefinirProcPatienceMethodeValeur(
      [this](const std::string& m, std::int32_t v, const Patienc2::TMethodeValeur& p) {
        messages_.push_back(m);
        p(v);
      });
  precedente3_ = Patienc3::DefinirProcBoucle(
      [this](const std::string& m, std::int32_t n, const Patienc3::TProcedure& p) {
        messages_.push_back(m);
        // The message is recorded once whatever the number of turns; with n at 0 or below the work
        // does not run.
        for (std::int32_t i = 0; i < n; ++i) p();
      });
}

PatiencesScriptees::~PatiencesScriptees() {
  Patience::DefinirProcPatience(std::move(precedentePatience_));
  Patience::DefinirProcCreerFenetrePatience(std::move(precedenteCreation_));
  Patienc2::DefinirProcPatience(std::move(precedente2_));
  Patienc2::DefinirProcPatienceDonnee(std::move(precedente2Donnee_));
  Patienc2::DefinirProcPatienceMethode(std::move(precedente2Methode_));
  Patienc2::DefinirProcPatienceMethodeValeur(std::move(precedente2Valeur_));
  Patienc3::DefinirProcBoucle(std::move(precedente3_));
}

}  // namespace zem::tests
