/*
 * Keeps a stack of command codes in progress and turns a code into a readable name for traces. The
 * stack and the names sit in two function-local statics shared by the functions below. Names can
 * be given before or after a push, since NomCommande looks them up only when asked: first the
 * code's own name, then one built from its table's words, then the unknown-command text.
 */
#include "model/WinTraitement.h"

#include <map>

#include "framework/Traduction.h"

namespace zem::WinTraitement {

namespace {

const Traduction::TTexte Textes[] = {
    {"WinTraitementInconnu", "Traitement inconnu"},
};

std::vector<std::uint32_t>& Pile() {
  static std::vector<std::uint32_t> pile;
  return pile;
}

struct TTableNoms {
  std::map<std::uint8_t, TMotsCommandes> Tables;
  std::map<std::uint32_t, std::string> Propres;
};

// Never destroyed: the tables state their words when they are made, in any
// order, and may outlive the end of this unit.
TTableNoms& Noms() {
  static TTableNoms* const noms = new TTableNoms;
  return *noms;
}

constexpr std::uint32_t Marque = 0x80000000u;

// The name a table's words give the code (empty when they give none).
std::string NomConstruit(const TMotsCommandes& m, std::uint8_t action, std::uint8_t variante) {
  // A missing word empties the whole name, so NomCommande falls back to the unknown text instead
  // of returning half a name such as CM_CREER_.
  const auto avecMot = [](const std::string& debut, const std::string& mot,
                          const std::string& fin = {}) {
    return mot.empty() ? std::string() : debut + mot + fin;
  };
  switch (action) {
    case 0:
      return variante == 0 ? avecMot("CM_CREER_", m.Pluriel, "_PAR_DEFAUT") : std::string();
    case 1:
      return variante == 0 ? avecMot("CM_CREER_", m.Mot) : std::string();
    case 2:
      for (const TMotChamp& c : m.Champs) {
        if (c.Mot.empty()) continue;
        if (variante == c.Numero) return avecMot("CM_MODIFIER_" + c.Mot + "_", m.Mot);
        // A list field numbered 3 also answers to variant 4. The sum is an int, so number 255 does
        // not wrap round to variant 0.
        if (c.Liste && variante == c.Numero + 1)
          return avecMot("CM_MODIFIER_" + c.Mot + "_TABLEAU_", m.Pluriel);
      }
      return {};
    case 3:
      if (variante == 0) return avecMot("CM_SUPPRIMER_", m.Mot);
      if (variante == 1) return avecMot("CM_SUPPRIMER_", m.Pluriel, "_DU_TABLEAU");
      if (variante == 2 && m.Genre != TGenreMot::Inconnu)
        return avecMot(
            m.Genre == TGenreMot::Feminin ? "CM_SUPPRIMER_TOUTES_LES_" : "CM_SUPPRIMER_TOUS_LES_",
            m.Pluriel);
      return {};
    default:
      return {};
  }
}

}  // namespace

void EmpilerCommande(std::uint32_t code) { Pile().push_back(code); }

void DepilerTraitement() {
  if (!Pile().empty()) Pile().pop_back();
}

// The live stack itself, not a copy: a later push or pop changes what the caller sees and may
// invalidate its iterators.
const std::vector<std::uint32_t>& Commandes() { return Pile(); }

std::uint32_t CommandeCourante() { return Pile().empty() ? 0 : Pile().back(); }

void NommerCommandesTable(std::uint8_t table, const TMotsCommandes& mots) {
  Noms().Tables[table] = mots;
}

void NommerCommande(std::uint32_t code, const std::string& nom) { Noms().Propres[code] = nom; }

std::string NomCommande(std::uint32_t code) {
  const TTableNoms& n = Noms();
  if (const auto p = n.Propres.find(code); p != n.Propres.end()) return p->second;
  std::string nom;
  // The top byte must be exactly 0x80; each cast below then keeps one byte. For 0x80050100 that is
  // table 5, action 1, variant 0, so the word CLASSE gives CM_CREER_CLASSE.
  if ((code & 0xFF000000u) == Marque) {
    const auto table = static_cast<std::uint8_t>(code >> 16);
    if (const auto t = n.Tables.find(table); t != n.Tables.end())
      nom = NomConstruit(t->second, static_cast<std::uint8_t>(code >> 8),
                         static_cast<std::uint8_t>(code));
  }
  return nom.empty() ? Traduction::Traduire("WinTraitementInconnu") : nom;
}

std::string NomCommandeCourante() {
  return Pile().empty() ? std::string() : NomCommande(Pile().back());
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  Pile().clear();
}

}  // namespace zem::WinTraitement
