/*
 * Builds statuses that pair a message with flag bits, and holds the one fixed text used when a
 * status replaces a caught error tree. Initialiser registers that text under the key the lookup
 * uses.
 */
#include "store/ErreurStatut.h"

#include "framework/Traduction.h"

namespace zem {

namespace ErreurStatut {

namespace {

const Traduction::TTexte Textes[] = {
    {"TErreurStatutErreurDepuisSystemeBaseDeDonnees",
     "Le système de gestion des données a signalé une erreur"},
};

}  // namespace

std::string TexteErreurDepuisSystemeBaseDeDonnees() {
  return Traduction::Traduire("TErreurStatutErreurDepuisSystemeBaseDeDonnees");
}

void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace ErreurStatut

TErreurStatut::TErreurStatut(const std::string& message, std::uint8_t statut)
    : TErreur(message), statut_(statut) {}

std::unique_ptr<TErreurStatut> TErreurStatut::CreerDepuisException(std::unique_ptr<TErreur> arbre,
                                                                   std::uint8_t statut) {
  if (!arbre) return nullptr;
  // Nothing is read from the tree before it goes: the flags come from the caller alone.
  arbre.reset();
  return std::make_unique<TErreurStatut>(ErreurStatut::TexteErreurDepuisSystemeBaseDeDonnees(),
                                         statut);
}

TErreurStatut* TErreurStatut::NouvelleInstance(const std::string& message) const {
  return new TErreurStatut(message, statut_);
}

}  // namespace zem
