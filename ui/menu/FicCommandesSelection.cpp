/*
 * Registers the course extractions under their menu names, from a table pairing each name with its
 * function. The extraction over the year is registered apart because its function takes an
 * argument, which the table's pointer type does not allow.
 */
#include "ui/menu/FicCommandesSelection.h"

#include "ui/grids/extraction/WinExtra.h"
#include "ui/menu/WinCommandesMenus.h"

namespace zem::FicCommandesSelection {

void Initialiser() {
  struct TExtraction {
    const char* Nom;
    void (*Extraire)();
  };
  static constexpr TExtraction Extractions[] = {
      {"WinExtra.ExtraireCoursCoEnseignement", &WinExtra::ExtraireCoursCoEnseignement},
      {"WinExtra.ExtraireCoursComplexes", &WinExtra::ExtraireCoursComplexes},
      {"WinExtra.ExtraireCoursAsynchrones", &WinExtra::ExtraireCoursAsynchrones},
      {"WinExtra.ExtraireCoursProblemeSite", &WinExtra::ExtraireCoursProblemeSite},
      {"WinExtra.ExtraireCoursProblemeSalle", &WinExtra::ExtraireCoursProblemeSalle},
      {"WinExtra.ExtraireCoursChevauchantRecreation",
       &WinExtra::ExtraireCoursChevauchantRecreation},
  };
  // The lambda keeps its own copy of the function pointer and ignores the menu's integer; a
  // further extraction without argument needs only a row in the table.
  for (const TExtraction& e : Extractions)
    WinCommandesMenus::DefinirOperation(e.Nom, [extraire = e.Extraire](std::int32_t) { extraire(); });
  // Over every period of the year.
  WinCommandesMenus::DefinirOperation("WinExtra.ExtraireCoursNonConstantsSurAnnee",
                                      [](std::int32_t) { WinExtra::ExtraireCoursNonConstantsSurAnnee(0); });
}

}  // namespace zem::FicCommandesSelection
