/*
 * Gives the calendar tests their week sets, a new base for each test and readings of old-format
 * records. Messages are scripted before the base is made, so one shown during its making already
 * has its answer.
 */
#include "CalendrierDeTest.h"

#include "framework/Garde.h"
#include "framework/Version.h"
#include "model/WinTranslation.h"
#include "store/Xi.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::tests {

TypeDomaineHebdomadaire Semaines(int a, int b) { return TypeDomaineHebdomadaire::Intervalle(a, b); }

TypeDomaineHebdomadaire Semaines(std::initializer_list<std::pair<int, int>> suites) {
  TypeDomaineHebdomadaire s;
  for (const auto& [a, b] : suites) s += Semaines(a, b);
  return s;
}

void RetirerLiensDuStock(const LiensPeriodes::TCleLien& cle) {
  LiensPeriodes::ParcourirLiens(cle, [](const TRelationAlternancePeriodeCalendrier&) {
    // Deletes straight in the store, bypassing the table's own deletion; returning false lets the
    // walk go on.
    Xi::Supprimer(LiensPeriodes::UniteLiens()->Handle());
    return false;
  });
}

void BaseCalendrier::SetUp() {
  reponses_.ReponseParDefaut(mrOk);
  bases_.Nouvelle();
}

void BaseCalendrier::TearDown() { WinTranslation::Liberer(); }

void BaseCalendrier::LireAncien(const TLecteurAncien& lecteur,
                                const std::vector<OctetsArticle>& articles,
                                const TypeVersion& version) {
  // Puts the base's version back on leaving, even if the reading throws.
  TGarde<TypeVersion> garde(Version::VersionBase);
  LireAncienFormat(dossier_.fichier("ancien" + std::to_string(++fichiers_) + ".bin"), version,
                   articles, lecteur);
}

std::vector<std::string> BaseCalendrier::Messages() {
  std::vector<std::string> textes;
  const auto messages = reponses_.MessagesAffiches();
  // Starts after the messages already returned: with 3 shown and 1 read, it gives the last 2.
  for (std::size_t i = messagesLus_; i < messages.size(); ++i) textes.push_back(messages[i].Texte);
  messagesLus_ = messages.size();
  return textes;
}

}  // namespace zem::tests
