/*
 * Builds a session of class councils in the open base, in the order its records depend on one
 * another: the session, the courses in its way, the councils, then the presidents. The steps pass
 * their results through each unit's current record and through the creation parameters, which
 * bring back the list of councils made. The first refusal ends the work with the step's name in
 * the error text; nothing here undoes the records already made.
 */
#include "tests/generateur/SessionConseilsBanc.h"

#include <algorithm>

#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinCoursGenantSession.h"
#include "model/councils/WinSessionConseil.h"
#include "framework/DateHeure.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinPresidentConseil.h"
#include "model/resources/WinClasse.h"
#include "store/Xi.h"

namespace zem::generateur {

namespace {

// Always false, so that a caller notes the step and leaves in one return; a null `erreur` drops
// the name.
bool Refus(std::string* erreur, const char* etape) {
  if (erreur) *erreur = etape;
  return false;
}

}  // namespace

bool SessionConseilsBanc(TSessionConseilsBanc& s, std::string* erreur) {
  namespace SC = WinSessionConseil;
  namespace CC = WinConseilDeClasse;
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  // The cast drops any time of day; 84 days is twelve weeks, and the loop then moves on by six
  // days at most to a Monday (day 2).
  TDateTime lundi = static_cast<double>(static_cast<std::int64_t>(infos.DateDebutAnnee) + 84);
  while (DayOfWeek(lundi) != 2) lundi += 1;
  // Nine worked days further on: with the Monday itself that makes the ten checked below.
  const TDateTime fin = WinJoursOuvres::AvancerDeJoursOuvres(9, infos.JoursOuvres, lundi);
  if (!SC::CreerSessionConseil("Conseils du banc", lundi, fin)) return Refus(erreur, "session");
  s.Session = SC::Unite().NumeroCourant();
  TSessionConseil& r = *SC::Unite().Tampon();
  r.PlacesParHeure = 2;
  r.DureeParJour = 6;
  r.DureeParDefaut = 2;
  r.NbMaxConseils = 4;
  r.PlaceRelativeAZem = std::max(infos.PlacesParJour - 2 * infos.PlacesParHeure, 0);
  // 6 places on 10 days give 60.
  r.PlacesDansSession = r.DureeParJour * r.JoursDansSession;
  if (r.JoursDansSession != 10 || !Xi::Modifier(SC::Unite().Handle())) return Refus(erreur, "days");
  WinCoursGenantSession::AjouterCoursGenantsDeLaSessionCourante();
  CC::TParamCreationConseil p;
  p.TouteEquipe = true;
  WinClasse::Unite().Parcourir(0, [&] {
    if (!WinClasse::EstClasseParDefaut()) p.Classes.push_back(WinClasse::Unite().NumeroCourant());
    return false;
  });
  if (!CC::CreerConseilsDeSession(s.Session, p)) return Refus(erreur, "councils");
  std::uint32_t presidents[4] = {};
  const char* noms[4] = {"M. Proviseur", "Mme Adjointe", "M. Adjoint", "Mme Directrice"};
  for (int i = 0; i < 4; ++i) {
    if (!WinPresidentConseil::CreerPresidentConseil(noms[i])) return Refus(erreur, "president");
    presidents[i] = WinPresidentConseil::Unite().NumeroCourant();
  }
  // The remainder gives the presidents in turn: with six councils, they get presidents 0, 1, 2, 3,
  // 0 and 1.
  std::size_t rang = 0;
  for (const std::uint32_t conseil : p.ConseilsCrees) {
    const std::uint32_t cours = CC::Unite().Vue()[conseil].Cours;
    if (!WinCours::AllerAuCours(cours) ||
        !WinCours::ModifierPresidentConseilCoursCourant(presidents[rang++ % 4]))
      return Refus(erreur, "president of a council");
    s.Cours.push_back(cours);
  }
  return true;
}

}  // namespace zem::generateur
