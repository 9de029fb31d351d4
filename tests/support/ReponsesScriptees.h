#pragma once
// Scripted answers to the program's messages and wait windows, for tests of
// code that talks to the user through the core's replaceable procedures.
//
//   ReponsesScriptees reponses;          // installed until the end of scope
//   reponses.Repondre(mrYes).Repondre(mrOk);
//   ... code under test ...
//   EXPECT_EQ(reponses.MessagesAffiches()[0].Texte, "...");
//
// Each message shown takes the next scripted answer; a message shown when the
// script is exhausted fails the test (unless ReponseParDefaut was given) and
// is answered 2, as a closed window. A message with Afficher false is
// recorded and answered as the contract says (1 with OK, else 6) without
// taking an answer; a message with Immediat false is only recorded (2).
// Answers left unused at the end fail the test.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/noyau/Patienc2.h"
#include "framework/noyau/Patienc3.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::tests {

struct MessageRecu {
  bool Afficher = true;
  std::string Texte;
  std::string Titre;
  std::uint8_t Genre = 0;
  std::uint8_t Boutons = 0;
  bool AvecControle = false;
  bool Immediat = true;
  std::int32_t Reponse = 0;
};

class ReponsesScriptees {
 public:
  ReponsesScriptees();
  ~ReponsesScriptees();
  ReponsesScriptees(const ReponsesScriptees&) = delete;
  ReponsesScriptees& operator=(const ReponsesScriptees&) = delete;

  // The answer to the next message shown (chainable).
  ReponsesScriptees& Repondre(std::int32_t reponse);
  // The answer once the script is exhausted, without failing the test.
  void ReponseParDefaut(std::int32_t reponse);

  // Every call, shown or not, in order.
  const std::vector<MessageRecu>& Messages() const { return messages_; }
  // The calls that showed a message.
  std::vector<MessageRecu> MessagesAffiches() const;
  int ReponsesRestantes() const { return static_cast<int>(script_.size() - prochaine_); }

 private:
  std::int32_t Repondre(bool Afficher, const std::string& Texte, const std::string& Titre,
                        std::uint8_t Genre, TBoutonsMessage Boutons, QWidget* Controle,
                        bool Immediat);

  VclDialogue::TProcAfficherMessage precedente_;
  std::vector<std::int32_t> script_;
  std::size_t prochaine_ = 0;
  std::optional<std::int32_t> parDefaut_;
  std::vector<MessageRecu> messages_;
};

// The wait procedures (Patience, Patienc2, Patienc3) answered without
// windows: the work runs at once, the messages are recorded, and the wait windows made by the
// factory record their values and report an interruption once asked a given number of times.
class PatiencesScriptees {
 public:
  PatiencesScriptees();
  ~PatiencesScriptees();
  PatiencesScriptees(const PatiencesScriptees&) = delete;
  PatiencesScriptees& operator=(const PatiencesScriptees&) = delete;

  // The wait windows made from now on answer EstInterrompu true from the n-th
  // question on (1: the first one); 0 never.
  void InterrompreApres(int n) { interrompreApres_ = n; }

  // The messages of every wait procedure and wait window, in order.
  const std::vector<std::string>& Messages() const { return messages_; }

  struct Fenetre {
    std::string Message;
    TXePatienceOptions Options;
    bool Visible = false;
    int Affichages = 0;
    std::int32_t Min = 0, Max = 100, Valeur = 0;
    int Questions = 0;  // calls of EstInterrompu
  };
  // The wait windows made, in order (they outlive the windows themselves).
  const std::vector<std::shared_ptr<Fenetre>>& Fenetres() const { return fenetres_; }

 private:
  std::vector<std::string> messages_;
  std::vector<std::shared_ptr<Fenetre>> fenetres_;
  int interrompreApres_ = 0;
  Patience::TProcPatience precedentePatience_;
  Patience::TProcCreerFenetrePatience precedenteCreation_;
  Patienc2::TProcPatience precedente2_;
  Patienc2::TProcPatienceDonnee precedente2Donnee_;
  Patienc2::TProcPatienceMethode precedente2Methode_;
  Patienc2::TProcPatienceMethodeValeur precedente2Valeur_;
  Patienc3::TProcBoucle precedente3_;
};

}  // namespace zem::tests
