/*
 * Does the arithmetic of pages with a fixed number of lines, and cuts texts to the width of a
 * print line. The page functions keep no state: TLignesImpression passes them its line count and
 * page size. Initialiser registers the French texts, which RefuserPageSansLigne then looks up by
 * key.
 */
#include "print/framework/LignesImpression.h"

#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::LignesImpression {

namespace {

const Traduction::TTexte TextesLignesImpression[] = {
    {"WinImpressionImpressionImpossible", "Impression impossible"},
    {"FicImpStructureMEFServicesEspaceImpressionInsuffisant",
     "L'espace d'impression est insuffisant : la page ne peut contenir aucune ligne. Réduisez "
     "les marges ou la taille des caractères."},
    {"FicEtatTraitementEnCours", "Traitement en cours..."},
    {"WinImpressionAucuneDonneeAImprimer", "Il n'y a aucune donnée à imprimer."},
    {"WinImpressionAucuneDonneeNaEteSaisie", "Aucune donnée n'a été saisie."},
    {"WinImpressionDisposition", "Disposition"},
    {"WinImpressionContenu", "Contenu"},
};

}  // namespace

bool SautNecessaire(std::uint32_t derniere, int lignesParPage, int n) {
  if (derniere == 0 || lignesParPage <= 0) return false;
  const auto l = static_cast<std::uint32_t>(lignesParPage);
  const std::uint32_t reste = derniere % l;
  if (reste == 0) return true;
  // With 10 lines a page and 27 written, 7 are used and 3 left: n = 2 fits, n = 3 asks for a break
  // although it would just fill the page. The 64-bit sum cannot overflow.
  return static_cast<std::int64_t>(n) + reste >= lignesParPage;
}

std::uint32_t LignesACompleter(std::uint32_t derniere, int lignesParPage) {
  if (derniere == 0 || lignesParPage <= 0) return 0;
  const auto l = static_cast<std::uint32_t>(lignesParPage);
  const std::uint32_t reste = derniere % l;
  // 27 lines on pages of 10 need 3 blanks; 30 need none, where l - reste alone would add a full
  // page.
  return reste == 0 ? 0 : l - reste;
}

bool DebutDePage(std::uint32_t numero, int lignesParPage) {
  // Numbers start at 1, so pages of 10 begin at 1, 11, 21; testing for 0 first keeps the unsigned
  // subtraction from wrapping.
  return lignesParPage > 0 && numero > 0 &&
         (numero - 1) % static_cast<std::uint32_t>(lignesParPage) == 0;
}

bool FinDePage(std::uint32_t numero, int lignesParPage) {
  return lignesParPage > 0 && numero > 0 && numero % static_cast<std::uint32_t>(lignesParPage) == 0;
}

void RefuserPageSansLigne() {
  VclDialogue::AfficherMessage(true,
                               Traduction::Traduire("FicImpStructureMEFServicesEspaceImpressionInsuffisant"),
                               Traduction::Traduire("WinImpressionImpressionImpossible"),
                               gmInformation, {mdbOk});
}

std::string Coupe(const std::string& texte, std::size_t longueur) {
  return texte.size() > longueur ? texte.substr(0, longueur) : texte;
}

std::string Suite(std::string entete, std::size_t longueur) {
  static const std::string suite = "  (suite)";
  // The suffix takes 9 characters: for a length of 20, a heading above 11 is cut to 11. The inner
  // test keeps the unsigned subtraction from wrapping.
  if (entete.size() + suite.size() > longueur)
    entete.resize(longueur > suite.size() ? longueur - suite.size() : 0);
  return entete + suite;
}

void Initialiser() { Traduction::AjouterTextes(TextesLignesImpression); }

}  // namespace zem::LignesImpression
