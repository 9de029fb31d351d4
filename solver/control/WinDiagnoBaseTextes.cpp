/*
 * Turns a kind of problem and its set of reasons into text keys, keeping no state between calls.
 * Probleme tries the statements that stand alone and, when none fits, has Phrases assemble one
 * from several reasons. Solutions reads the same reasons separately and appends its lines in a
 * fixed order. Some reasons count as soon as they are present and others only when they are alone,
 * so the order of the tests decides the text.
 */
#include "solver/control/WinDiagnoBaseTextes.h"

namespace zem::WinDiagnoBaseTextes {

namespace {

// Both helpers take the number of a reason and turn it into a bit. Maxima and Poids are already
// masks and are tested directly with &.
bool Avec(TRaisons raisons, int r) { return (raisons & RaisonSeule(r)) != 0; }
bool Seule(TRaisons raisons, int r) { return raisons == RaisonSeule(r); }

// A statement made of the phrases found, in their order of finding: the
// first stands apart, each later one goes in front of the ones after it.
TTexteProbleme Phrases(const char* cle, const std::vector<const char*>& trouvees) {
  TTexteProbleme t;
  t.Cle = cle;
  // Finding 08, 09 and 11 gives 08 as the first phrase, followed by 11 and then 09.
  for (const char* p : trouvees) {
    if (t.PremierePhrase.empty())
      t.PremierePhrase = p;
    else
      t.PhrasesSuivantes.insert(t.PhrasesSuivantes.begin(), p);
  }
  return t;
}

}  // namespace

TTexteProbleme Probleme(std::uint8_t type, TRaisons r, bool autreGenre) {
  namespace R = RaisonsDiagno;
  const TRaisons dp = RaisonSeule(R::DemiPension1) | RaisonSeule(R::DemiPension2);
  switch (type) {
    case ProblemeOccupation: {
      if (Seule(r, R::CapaciteSemaine)) return {"WinDiagnoBaseProbleme01", {}, {}};
      if (Seule(r, R::Indisponibilites)) return {"WinDiagnoBaseProbleme02", {}, {}};
      // Presence is enough here, so unavailabilities together with a maximum give statement 03,
      // not a statement made of phrases.
      if ((r & R::Maxima) != 0) return {"WinDiagnoBaseProbleme03", {}, {}};
      if (Seule(r, R::JoursLibres)) return {"WinDiagnoBaseProbleme04", {}, {}};
      if (Seule(r, R::DemiJournees)) return {"WinDiagnoBaseProbleme05", {}, {}};
      if ((r & R::Poids) != 0) return {"WinDiagnoBaseProbleme06", {}, {}};
      // What reaches this point has neither Maxima nor Poids and is not one of the single reasons
      // above. CapaciteSemaine adds no phrase in a mixture.
      std::vector<const char*> trouvees;
      if (Avec(r, R::DemiJournees)) trouvees.push_back("WinDiagnoBaseProbleme08");
      if (Avec(r, R::JoursLibres)) trouvees.push_back("WinDiagnoBaseProbleme09");
      if (Avec(r, R::Indisponibilites)) trouvees.push_back("WinDiagnoBaseProbleme11");
      return Phrases("WinDiagnoBaseProbleme12", trouvees);
    }
    case ProblemeEquipeVueDesProfesseurs:
      return {"WinDiagnoBaseProbleme13", {}, {}};
    case ProblemeEquipeVueDesClasses:
      return {"WinDiagnoBaseProbleme14", {}, {}};
    case ProblemeCoursSansPlace: {
      if (Seule(r, R::AucunePlace)) return {"WinDiagnoBaseProbleme15", {}, {}};
      if ((r & dp) != 0) return {"WinDiagnoBaseProbleme16", {}, {}};
      // A break test that fails on the whole week gives Recreations alone and stops here. One that
      // fails at every start also carries AucunePlace and ends as statement 23, with phrase 20
      // first and then 22.
      if (Seule(r, R::Recreations)) return {"WinDiagnoBaseProbleme17", {}, {}};
      if ((r & R::Poids) != 0) return {"WinDiagnoBaseProbleme18", {}, {}};
      std::vector<const char*> trouvees;
      if (Avec(r, R::Recreations)) trouvees.push_back("WinDiagnoBaseProbleme20");
      if (Avec(r, R::AucunePlace)) trouvees.push_back("WinDiagnoBaseProbleme22");
      return Phrases("WinDiagnoBaseProbleme23", trouvees);
    }
    default:
      // The flag matters only for the kinds not handled above.
      return {autreGenre ? "WinDiagnoBaseProbleme24" : "WinDiagnoBaseProbleme25", {}, {}};
  }
}

std::vector<std::string> Solutions(std::uint8_t type, TRaisons r, int n) {
  namespace R = RaisonsDiagno;
  std::vector<std::string> lignes;
  auto ajouter = [&](const char* cle) { lignes.emplace_back(cle); };
  if (type == ProblemeCoursSansPlace) {
    if (Avec(r, R::AucunePlace)) ajouter("WinDiagnoBaseSolution12");
    if ((r & (RaisonSeule(R::DemiPension1) | RaisonSeule(R::DemiPension2))) != 0)
      ajouter("WinDiagnoBaseSolution13");
    if (Avec(r, R::Recreations)) {
      ajouter("WinDiagnoBaseSolution14");
      ajouter("WinDiagnoBaseSolution15");
    }
    if ((r & R::Poids) != 0) {
      ajouter("WinDiagnoBaseSolution16");
      ajouter("WinDiagnoBaseSolution17");
    }
    ajouter("WinDiagnoBaseSolution18");
    // The blank line is dropped when seven lines are already there, which keeps the list at eight
    // lines at most with the closing one.
    if (lignes.size() < 7) lignes.emplace_back();
    ajouter(n == 1 ? "WinDiagnoBaseSolution19" : "WinDiagnoBaseSolution20");
    return lignes;
  }
  if (type == ProblemeContrainteMatiere) ajouter("WinDiagnoBaseSolution01");
  if (Avec(r, R::Indisponibilites)) ajouter("WinDiagnoBaseSolution02");
  if ((r & R::Maxima) != 0) ajouter("WinDiagnoBaseSolution03");
  if (Avec(r, R::JoursLibres)) ajouter("WinDiagnoBaseSolution04");
  if (Avec(r, R::DemiJournees)) ajouter("WinDiagnoBaseSolution05");
  if ((r & R::Poids) != 0) {
    ajouter("WinDiagnoBaseSolution06");
    ajouter("WinDiagnoBaseSolution07");
  }
  // Proposed only when capacity is the sole reason; any other reason beside it suppresses this
  // line.
  if (Seule(r, R::CapaciteSemaine)) ajouter("WinDiagnoBaseSolution08");
  // A single solution stands without a closing line; from two on, one is added under the same
  // limit of eight lines.
  if (lignes.size() > 1) {
    if (lignes.size() < 7) lignes.emplace_back();
    ajouter("WinDiagnoBaseSolution09");
  }
  return lignes;
}

}  // namespace zem::WinDiagnoBaseTextes
