#include "CalendrierDeTest.h"

#include <cstring>

#include "framework/Garde.h"
#include "framework/Version.h"
#include "model/WinTranslation.h"
#include "store/FluxFichier.h"
#include "store/OctetsFichier.h"
#include "ui/controls/VclDialogue.h"

namespace zem::tests {

TypeDomaineHebdomadaire Semaines(int a, int b) { return TypeDomaineHebdomadaire::Intervalle(a, b); }

TypeDomaineHebdomadaire Semaines(std::initializer_list<std::pair<int, int>> suites) {
  TypeDomaineHebdomadaire s;
  for (const auto& [a, b] : suites) s += Semaines(a, b);
  return s;
}

Enregistrement& Enregistrement::U32(std::size_t decalage, std::uint32_t valeur) {
  OctetsFichier::Ecrire32(octets_.data() + decalage, valeur);
  return *this;
}

Enregistrement& Enregistrement::U8(std::size_t decalage, std::uint8_t valeur) {
  octets_[decalage] = valeur;
  return *this;
}

Enregistrement& Enregistrement::Reel(std::size_t decalage, double valeur) {
  std::uint64_t bits;
  std::memcpy(&bits, &valeur, sizeof bits);
  OctetsFichier::Ecrire64(octets_.data() + decalage, bits);
  return *this;
}

Enregistrement& Enregistrement::Texte(std::size_t decalage, const std::string& texte) {
  octets_[decalage] = static_cast<std::uint8_t>(texte.size());
  std::memcpy(octets_.data() + decalage + 1, texte.data(), texte.size());
  return *this;
}

Enregistrement& Enregistrement::Domaine(std::size_t decalage,
                                        const TypeDomaineHebdomadaire& semaines) {
  std::memcpy(octets_.data() + decalage, semaines.Octets.data(), semaines.Octets.size());
  return *this;
}

void BaseCalendrier::SetUp() {
  reponses_.ReponseParDefaut(mrOk);
  bases_.Nouvelle();
}

void BaseCalendrier::TearDown() { WinTranslation::Liberer(); }

void BaseCalendrier::LireAncien(
    const std::function<void(TFluxFichier&, std::uint32_t, bool)>& lecteur,
    const std::vector<Enregistrement>& enregistrements, const TypeVersion& version) {
  std::vector<std::uint8_t> octets;
  for (const Enregistrement& e : enregistrements)
    octets.insert(octets.end(), e.Octets().begin(), e.Octets().end());
  const std::string nom = dossier_.fichier("ancien" + std::to_string(++fichiers_) + ".bin");
  EcrireOctets(nom, octets);
  TGarde<TypeVersion> garde(Version::VersionBase, version);
  TFluxFichier flux;
  ASSERT_TRUE(flux.Ouvrir(nom, TModeFlux::Lecture));
  lecteur(flux, static_cast<std::uint32_t>(enregistrements.size()), true);
}

std::vector<std::string> BaseCalendrier::Messages() {
  std::vector<std::string> textes;
  const auto messages = reponses_.MessagesAffiches();
  for (std::size_t i = messagesLus_; i < messages.size(); ++i) textes.push_back(messages[i].Texte);
  messagesLus_ = messages.size();
  return textes;
}

}  // namespace zem::tests
