/*
 * Cuts the table of planned classes by formations into groups of columns that fit a page, and
 * writes each group as header lines, class lines and a total line. ColonnesParPage gives the group
 * size that ConstruireLignes takes. Cells are pushed in the same formation order on each kind of
 * line, which is what keeps the columns aligned.
 */
#include "forecast/impressions/WinImpRepartitionClassePrev.h"

#include <algorithm>
#include <cmath>

#include "forecast/ui/WinMefsClassesPrev.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/forecast/WinClassePrev.h"
#include "model/resources/WinMEF.h"

namespace zem::WinImpRepartitionClassePrev {

namespace {

using Traduction::Traduire;
using LignesImpression::Coupe;

const TMEF* Formation(std::uint32_t mef) { return WinMEF::Unite().Vue().Si(mef); }

}  // namespace

// Proportional to the font: 200 at size 8, 250 at size 10.
double LargeurColonne(int taillePolice) { return taillePolice / 8.0 * 200; }

int ColonnesParPage(double largeurImprimable, int taillePolice) {
  const double e = LargeurColonne(taillePolice);
  if (e <= 0) return 0;
  // One width is set aside for the titles: 2770 at size 8 gives (2770 - 200) / 200 = 12.85, so 12
  // columns. A width below one column is brought up to 0, which ConstruireLignes refuses.
  return static_cast<int>(std::max(0.0, std::trunc((largeurImprimable - e) / e)));
}

bool ConstruireLignes(const TMefsClassesPrev& table, int colonnesParPage, TLignesRepartition& lignes) {
  // No column or no line a page: the groups would never advance, the
  // headers' page rule would divide by nothing.
  if (colonnesParPage < 1 || lignes.LignesParPage() <= 0) return false;
  const auto L = static_cast<std::uint32_t>(lignes.LignesParPage());
  const std::size_t nombre = table.Lignes.size();
  std::int32_t groupe = 0;
  for (std::size_t premier = 0; premier < nombre; premier += static_cast<std::size_t>(colonnesParPage)) {
    ++groupe;
    const std::size_t dernier = std::min(nombre, premier + static_cast<std::size_t>(colonnesParPage));
    // Captures the group's bounds by reference, so a repeat shows the same formations as the
    // group's first headers.
    const auto entetes = [&] {
      TLigneRepartition codes, prevus;
      codes.Genre = 1;
      prevus.Genre = 2;
      codes.Groupe = prevus.Groupe = groupe;
      prevus.Titre = Coupe(Traduire("FicAffRepartitionClassePrevEffMef"), 20);
      for (std::size_t m = premier; m < dernier; ++m) {
        const TMEF* f = Formation(table.Lignes[m].NumeroMEF);
        // An unknown formation still pushes an empty cell, or the following ones would shift left.
        codes.Cellules.push_back(f ? f->Code.str() : std::string());
        prevus.Cellules.push_back(f ? IntToStr(f->EffectifMEF) : std::string());
      }
      lignes.Ajouter(std::move(codes));
      lignes.Ajouter(std::move(prevus));
    };
    entetes();
    for (const std::uint32_t classe : table.ClassesConcernees()) {
      TLigneRepartition l;
      l.Genre = 3;
      l.Groupe = groupe;
      l.Titre = Coupe(WinClassePrev::NomClassePrev(classe), 20);
      for (std::size_t m = premier; m < dernier; ++m) {
        const std::int32_t e = table.Lignes[m].EffectifDe(classe);
        // A negative head count prints as blank, whereas 0 prints as a figure.
        l.Cellules.push_back(e < 0 ? std::string() : IntToStr(e));
      }
      lignes.Ajouter(std::move(l));
      // Tested after the last class too, so a total pushed to a new page still has its headers
      // above it.
      if (lignes.Nombre() % L == 0) entetes();
    }
    TLigneRepartition total;
    total.Genre = 4;
    total.Groupe = groupe;
    total.Titre = Coupe(Traduire("FicAffRepartitionClassePrevTotal"), 20);
    for (std::size_t m = premier; m < dernier; ++m) {
      const std::int32_t t = table.EffectifTotalMEF(table.Lignes[m]);
      const TMEF* f = Formation(table.Lignes[m].NumeroMEF);
      std::string texte;
      if (t >= 0) {
        texte = IntToStr(t);
        texte += " ";
        texte += Traduire("FicAffRepartitionClassePrevSur");
        texte += " ";
        texte += f ? IntToStr(f->EffectifMEF) : std::string("0");
      }
      total.Cellules.push_back(std::move(texte));
    }
    lignes.Ajouter(std::move(total));
    // The last group is not padded, since no group has to start after it.
    if (dernier < nombre) lignes.CompleterPage();
  }
  return true;
}

// The texts are the distribution display's.
void Initialiser() {}

}  // namespace zem::WinImpRepartitionClassePrev
