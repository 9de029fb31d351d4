/*
 * Makes council sessions and class councils with chosen Idents. Both set the table's last Ident
 * just below the wanted one before inserting, and a council needs its session to exist first.
 */
#include "ConseilsDeTest.h"

#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinSessionConseil.h"

namespace zem::tests {

std::uint32_t SessionDeTest::Creer() const {
  namespace S = WinSessionConseil;
  TSessionConseil& s = *S::Unite().Tampon();
  S::Unite().Initialiser(&s);
  s.Libelle = "Trimestre " + std::to_string(Ident);
  s.DateDebut = Debut;
  // The last day counts: a start of 46000 and 4 days end on 46003.
  s.DateFin = Debut + Jours - 1;
  s.PlaceRelativeAZem = PlaceRelativeAZem;
  s.PlacesParHeure = PlacesParHeure;
  s.DureeParJour = PlacesParJour;
  s.JoursDansSession = Jours;
  s.PlacesDansSession = Jours * PlacesParJour;
  std::uint32_t dernier = 0;
  S::DernierIdentSessionConseil(dernier);
  // For Ident 5 after a last one of 2, the counter is set to 4. It is never moved back, so an
  // Ident already passed is not obtained.
  if (Ident > dernier) S::FixerDernierIdentSessionConseil(Ident - 1);
  return S::InsererSessionConseilCourante() ? S::Unite().NumeroCourant() : 0;
}

std::uint32_t ConseilDeTest(std::uint32_t ident, std::uint32_t session) {
  namespace C = WinConseilDeClasse;
  if (!WinSessionConseil::AllerALaSessionConseil(session)) return 0;
  const std::uint32_t cours = C::CreerCoursDeConseil();
  std::uint32_t dernier = 0;
  C::DernierIdentConseil(dernier);
  if (ident > dernier) C::FixerDernierIdentConseil(ident - 1);
  return cours != 0 && C::CreerConseil(session, cours) ? C::Unite().NumeroCourant() : 0;
}

}  // namespace zem::tests
