/*
 * Keeps each council's unavailable times as closed ranges of session places, stored through one
 * table unit that is described once and built on first use. Edits go through a small set of
 * callbacks (read, delete, create) given to the shared range code, while direct creation and
 * modification write a single record without looking at its neighbours. Reading starts from a list
 * of the council's ranges copied from the index, so records can change during a walk. Many
 * routines act on the table's current record, so a caller positions it first. Checks run in order:
 * council, overlaps, session bounds.
 */
#include "model/relations/WinIndisponibiliteConseil.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "framework/Format.h"
#include "framework/Garde.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinMultiBases.h"
#include "model/relations/WinPreference.h"
#include "model/councils/PlagesDePlaces.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinSessionConseil.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/Xi.h"

namespace zem::WinIndisponibiliteConseil {

namespace {

using I = TIndisponibiliteConseil;

constexpr const char* NomTableConseils = "CONSEILDECLASSE";

// The flag of the last mask asked.
bool DrapeauMarquage = false;

// Place 12 is written as '12', apostrophes included.
std::string TextePlace(std::uint32_t place) {
  std::string r(1, '\'');
  r += IntToStr(place);
  r += '\'';
  return r;
}

// Number 0 means no council and is refused before the lookup.
bool ConseilExiste(std::uint32_t conseil) {
  return conseil != 0 && UniteTable::ExisteDans(NomTableConseils, conseil);
}

// A council's ranges in the order of index 3 (by last place): (number,
// first, last).
struct TPlage {
  // The places are held on 64 bits although the record stores 32, so a counter running up to the
  // last place cannot wrap round, even at the highest 32-bit value.
  std::uint32_t Numero;
  std::uint64_t Debut, Fin;
};
// The result is a copy detached from the table: callers may delete or modify records while they go
// through it. It is empty while the table has no handle.
std::vector<TPlage> Plages(std::uint32_t conseil) {
  std::vector<TPlage> plages;
  if (!Unite().Handle()) return plages;
  for (const std::uint32_t n : Unite().NumerosDeLaCle(
           IndexConseil, [&](I& i) { i.ConseilDeClasse = conseil; },
           [&](const I& i) { return i.ConseilDeClasse == conseil; })) {
    const I i = Unite().DeLArticle(n, [] { return *Unite().Tampon(); });
    plages.push_back({n, i.PlaceDebut, i.PlaceFin});
  }
  return plages;
}

// Gives the deletion the one-argument form that TablePlages needs for a plain function pointer.
void Supprimer(std::uint32_t numero) { SupprimerIndisponibiliteConseil(numero, true); }

// Narrows the places back to the 32 bits of the record. The result is dropped, so a council that
// does not exist simply gets no range.
void Creer(std::uint32_t conseil, std::uint64_t debut, std::uint64_t fin) {
  CreerIndisponibiliteConseil(conseil, static_cast<std::uint32_t>(debut),
                              static_cast<std::uint32_t>(fin));
}

// The values of the session of a council (or of the current session).
bool SessionDuConseil(std::uint32_t conseil, TSessionConseil& s) {
  return WinSessionConseil::CopierSessionConseil(WinConseilDeClasse::SessionDuConseilDeClasse(conseil), s);
}
// A result of 0 stands for no readable session. DecalerIndisponibiliteConseilCourante then shifts
// by nothing, and ChangerDureeJourIndisponibiliteConseilCourante stops before dividing by it.
std::int64_t DureeParJourSessionCourante() {
  TSessionConseil s;
  return WinSessionConseil::CopierSessionConseil(WinSessionConseil::SessionConseilCourante(), s)
             ? s.DureeParJour
             : 0;
}

// Both places of the current range given by a function of each.
bool ChangerPlaces(const std::function<std::int64_t(std::int64_t)>& nouvelle) {
  // The reference points into the table's own buffer, but both new places are computed before the
  // call, so each comes from the old values.
  const I& i = *Unite().Tampon();
  ModifierPlacesIndisponibiliteConseilCourante(static_cast<std::uint32_t>(nouvelle(i.PlaceDebut)),
                                               static_cast<std::uint32_t>(nouvelle(i.PlaceFin)));
  // False lets a walk go on to the next range, whether or not the change was accepted.
  return false;
}

// The council's ranges as the shared keeping of disjoint ranges sees them.
PlagesDePlaces::TTablePlages TablePlages(std::uint32_t conseil) {
  // The council is captured by value, so the callbacks stay valid after this function returns. The
  // first one reads the index again at each call and therefore sees earlier deletions and
  // creations.
  return {[conseil] {
            std::vector<PlagesDePlaces::TPlage> p;
            for (const TPlage& x : Plages(conseil)) p.push_back({x.Numero, x.Debut, x.Fin});
            return p;
          },
          &Supprimer, [conseil](std::uint64_t d, std::uint64_t f) { Creer(conseil, d, f); }};
}

// Adding and removing differ only by the function passed as faire; the cutting of the rectangle
// into ranges is common to both.
void PourLeRectangle(std::uint32_t conseil, const TRectangleSession& r, std::uint32_t p,
                     void (*faire)(const PlagesDePlaces::TTablePlages&, std::uint64_t,
                                   std::uint64_t)) {
  const PlagesDePlaces::TTablePlages t = TablePlages(conseil);
  PlagesDePlaces::PourLeRectangle({r.Gauche, r.Haut, r.Droite, r.Bas}, p,
                                  [&](std::uint64_t d, std::uint64_t f) { faire(t, d, f); });
}

// Merge: the places of the source's session converted to the target's grid;
// the range left out when they cannot be.
std::uint32_t PlacerPourFusion(std::uint32_t numeroSource, const TContexteFusion& contexte) {
  TSessionConseil s;
  I source{};
  {
    // The range and its session belong to the source base, so that base is made current for these
    // reads only. The guard gives the previous base back at the end of the block, before anything
    // is inserted.
    TGarde<std::int32_t> base(NetBase::BaseCourante, contexte.BaseSource);
    if (!Unite().CopierArticle(numeroSource, &source) ||
        !SessionDuConseil(source.ConseilDeClasse, s))
      return 0;
  }
  // Without a start date or a length of day, the places cannot be tied to real days and times.
  if (s.DateDebut == 0 || s.DureeParJour == 0) return 0;
  // Signed copies, because the conversion changes both places in place.
  auto debut = static_cast<std::int32_t>(source.PlaceDebut);
  auto fin = static_cast<std::int32_t>(source.PlaceFin);
  if (!WinMultiBases::ConvertirPlacesDeSession(contexte.BaseSource, contexte.BaseCible,
                                               s.DureeParJour, s.DateDebut, debut, fin))
    return 0;
  // Only the places are replaced; the council already in the buffer is left as it is.
  I& cible = *Unite().Tampon();
  cible.PlaceDebut = static_cast<std::uint32_t>(debut);
  cible.PlaceFin = static_cast<std::uint32_t>(fin);
  // The number of the new record, or 0 when the insertion is refused, as for a range left out
  // above.
  return InsererIndisponibiliteConseilCourante() ? Unite().NumeroCourant() : 0;
}

// The places of its session a range may cover: none when the session is not
// known (nothing to check against).
bool DansSaSession(const I& i) {
  TSessionConseil s;
  if (!SessionDuConseil(i.ConseilDeClasse, s)) return true;
  // A negative count is taken as 0, which no range can satisfy. Places count from 0: with 50
  // places the highest PlaceFin accepted is 49.
  const auto places = static_cast<std::uint32_t>(std::max(s.PlacesDansSession, 0));
  return i.PlaceDebut <= i.PlaceFin && i.PlaceFin < places;
}

// The council comes first because the two other checks look up ranges and session through it. A
// correction may remove the range or move the position, so after each of the first two checks the
// range is looked for again by number, and a range that is gone gives false.
bool VerifierAutres(bool corriger, bool signaler) {
  const std::uint32_t numero = Unite().NumeroCourant();
  bool ok = VerifierConseilIndisponibiliteConseilCourante(corriger, signaler);
  if (!ExisteIndisponibiliteConseil(numero) || !AllerAIndisponibiliteConseil(numero)) return false;
  // The check stands before "&& ok" so that it runs even when the previous one failed.
  ok = VerifierDoublonsIndisponibiliteConseilCourante(corriger, signaler) && ok;
  if (!ExisteIndisponibiliteConseil(numero) || !AllerAIndisponibiliteConseil(numero)) return false;
  return VerifierSessionIndisponibiliteConseilCourante(corriger, signaler) && ok;
}

TDescriptionTable Description() {
  TDescripteur<I> t(NomTable, CodeTable, "IndisponibiliteConseil", "IndisponibiliteConseil",
                    "la indisponibiliteConseil");
  // One flag covers both places, which are modified together.
  t.Modificateur(ChampPlaces, &I::PlaceDebut, TOptionsModificateur{.Mot = "PLACES"});
  t.MotsCommandes("INDISPONIBILITESCONSEIL", WinTraitement::TGenreMot::Feminin,
                  "INDISPONIBILITECONSEIL");
  // A council's ranges go with it; nothing to fall back on for a range whose
  // council is gone.
  t.Reference(&I::ConseilDeClasse, "NumeroConseil", NomTableConseils,
              {.NonVerifiee = true, .Suppression = TSuppression::SupprimerForce});
  // Position exists in memory only and has no place in the file record.
  t.Disposition(TailleFichier)
      .Champ(&I::Ident, 0)
      .Champ(&I::ConseilDeClasse, 4)
      .Champ(&I::PlaceDebut, 8)
      .Champ(&I::PlaceFin, 12);
  t.DispositionAncienFormat(12, AvantVersion(10))
      .Correspondance(&I::ConseilDeClasse, 0, TCopieAbsente::Refuser)
      .Champ(&I::PlaceDebut, 4)
      .Champ(&I::PlaceFin, 8);
  // The council leads the key, which keeps its ranges side by side; the last place then gives the
  // order in which Plages returns them.
  t.Index(IndexConseil, false)
      .Segment(&I::ConseilDeClasse, Comparai::ComparaisonCardinaux)
      .Segment(&I::PlaceFin, Comparai::ComparaisonCardinaux);
  t.Decrire(DecrireConseil, "ConseilDeClasse", &I::ConseilDeClasse)
      .DecrireTexte(DecrirePlaceDebut, "PlaceDebut",
                    [](const I& i) { return TextePlace(i.PlaceDebut); })
      .DecrireTexte(DecrirePlaceFin, "PlaceFin", [](const I& i) { return TextePlace(i.PlaceFin); });
  t.D.ChampsIdentification = {0};
  t.D.VerifierAutres = &VerifierAutres;
  t.D.PlacerPourFusion = &PlacerPourFusion;
  return std::move(t).Description();
}

}  // namespace

// Built at the first call and shared from then on, so the description does not depend on the order
// in which static objects are initialised.
TTableDe<TIndisponibiliteConseil>& Unite() {
  static TTableDe<TIndisponibiliteConseil> unite(Description());
  return unite;
}

// The council is checked before anything is created. The order of the two places, their overlaps
// and the limits of the session are not looked at here.
bool CreerIndisponibiliteConseil(std::uint32_t conseil, std::uint32_t debut, std::uint32_t fin) {
  if (!ConseilExiste(conseil)) return false;
  return Unite().Creer([&](void* a) {
    I& i = *static_cast<I*>(a);
    i.ConseilDeClasse = conseil;
    i.PlaceDebut = debut;
    i.PlaceFin = fin;
  });
}

void AjouterIndisponibiliteConseil(std::uint32_t conseil, std::uint32_t debut, std::uint32_t fin) {
  PlagesDePlaces::Ajouter(TablePlages(conseil), debut, fin);
}

// Taking 12 to 13 out of a range 10 to 20 leaves 10 to 11 and 14 to 20, both ends being included.
void RetirerIndisponibiliteConseil(std::uint32_t conseil, std::uint32_t debut, std::uint32_t fin) {
  PlagesDePlaces::Retirer(TablePlages(conseil), debut, fin);
}

void AjouterIndisponibilitesConseilRectangle(std::uint32_t conseil,
                                             const TRectangleSession& rectangle,
                                             std::uint32_t placesParJour) {
  PourLeRectangle(conseil, rectangle, placesParJour, &PlagesDePlaces::Ajouter);
}

void RetirerIndisponibilitesConseilRectangle(std::uint32_t conseil,
                                             const TRectangleSession& rectangle,
                                             std::uint32_t placesParJour) {
  PourLeRectangle(conseil, rectangle, placesParJour, &PlagesDePlaces::Retirer);
}

// Two scales meet here: the base's places (h per hour), in which the start of the session's day
// and the midday bounds are given, and the session's places (pph per hour), in which ranges are
// stored. Differences are turned into whole hours by h, then into session places by pph.
void CreerIndisponibilitesConseilCourantSelonDemiJournees() {
  TUniteTable* conseils = UniteTable::Trouver(NomTableConseils);
  const std::uint32_t conseil = conseils && conseils->Handle() ? conseils->NumeroCourant() : 0;
  TSessionConseil s;
  if (conseil == 0 || !SessionDuConseil(conseil, s)) return;
  const TypeInfosBase& base = WinPreference::InfosBaseCourante();
  const std::int64_t h = base.PlacesParHeure, pph = s.PlacesParHeure, duree = s.DureeParJour;
  const std::int64_t debutJour = s.PlaceRelativeAZem;
  const std::int64_t m = base.DemiPension.DebutDemiPension, apres = base.DemiPension.FinDemiPension;
  // A grid without places per hour has no half-day to find.
  if (h <= 0 || pph <= 0 || duree <= 0) return;
  // Both end dates count, and times of day are dropped: a session from the 3rd to the 5th gives 3
  // days.
  const auto nombre =
      static_cast<std::int64_t>(std::trunc(s.DateFin) - std::trunc(s.DateDebut)) + 1;
  std::int64_t f = 0;
  for (std::int64_t k = 0; k < nombre; ++k) {
    const TDateTime date = s.DateDebut + static_cast<double>(k);
    // Skipped before f is advanced, so a day not worked takes no rank and later places stay
    // contiguous.
    if (!WinJoursOuvres::EstJourCocheALaDate(base.JoursOuvres, date)) continue;
    const int d = WinJoursOuvres::IndiceDuJourDeLaDate(date);
    if (d < 0 || d > 7) continue;
    const std::int64_t premier = f * duree;
    // A morning runs up to the end of midday. With h 2, pph 4, a day of 40 places starting at 16
    // and midday from 24 to 28, day rank 1 begins at place 40 and its morning ends at (28 - 16) /
    // 2 * 4 + 40 - 1 = 63. A day that finishes before the end of midday is covered whole.
    if (base.MatinsNonTravailles[d] && debutJour < apres) {
      const std::int64_t dernier = duree / pph + debutJour / h < apres / h
                                       ? (f + 1) * duree - 1
                                       : ((apres - debutJour) / h) * pph + premier - 1;
      // With less than one whole hour before the end of midday, dernier falls to premier - 1; on
      // the first day that is -1, which the unsigned cast would turn into a huge place.
      if (dernier >= premier)
        AjouterIndisponibiliteConseil(conseil, static_cast<std::uint32_t>(premier),
                                      static_cast<std::uint32_t>(dernier));
    }
    // An afternoon starts with midday, provided the session's day goes beyond that point. With the
    // same numbers it covers 56 to 79, overlapping the morning's 40 to 63; adding with joining
    // leaves one range, 40 to 79, when both are not worked.
    if (base.ApresMidisNonTravailles[d] && (duree / pph) * h + debutJour > m) {
      const std::int64_t debut = debutJour < m ? ((m - debutJour) / h) * pph + premier : premier;
      AjouterIndisponibiliteConseil(conseil, static_cast<std::uint32_t>(debut),
                                    static_cast<std::uint32_t>((f + 1) * duree - 1));
    }
    ++f;
  }
}

bool ModifierPlacesIndisponibiliteConseilCourante(std::uint32_t debut, std::uint32_t fin) {
  return Unite().ModifierCourant(ChampPlaces, {}, [&](void* a) {
    I& i = *static_cast<I*>(a);
    i.PlaceDebut = debut;
    i.PlaceFin = fin;
  });
}

bool ModifierPlacesIndisponibiliteConseil(std::uint32_t numero, std::uint32_t debut,
                                          std::uint32_t fin) {
  return Unite().AppliquerA(
      numero, [&] { return ModifierPlacesIndisponibiliteConseilCourante(debut, fin); });
}

// The numbers are gathered and sorted first because the index gives place order. A range deleted
// by an earlier action is then skipped when AllerAIndisponibiliteConseil fails on it.
bool ParcourirIndisponibilitesDuConseil(std::uint32_t conseil,
                                        const std::function<bool()>& action) {
  if (!Unite().Handle()) return false;
  std::vector<std::uint32_t> numeros;
  for (const TPlage& p : Plages(conseil)) numeros.push_back(p.Numero);
  std::sort(numeros.begin(), numeros.end());
  TGardePosition garde(Unite());
  for (const std::uint32_t n : numeros)
    if (AllerAIndisponibiliteConseil(n) && action()) return true;
  return false;
}

bool ParcourirIndisponibilitesDuConseilCourant(const std::function<bool()>& action) {
  TUniteTable* conseils = UniteTable::Trouver(NomTableConseils);
  return conseils && conseils->Handle() &&
         ParcourirIndisponibilitesDuConseil(conseils->NumeroCourant(), action);
}

bool DecalerIndisponibiliteConseilCourante(std::int32_t jours) {
  if (jours == 0) return false;
  // Widened before multiplying, so the product is computed on 64 bits. With 20 places per day, 2
  // days move place 45 to 5.
  const std::int64_t decalage = static_cast<std::int64_t>(jours) * DureeParJourSessionCourante();
  return ChangerPlaces([&](std::int64_t p) { return p - decalage; });
}

bool ChangerDureeJourIndisponibiliteConseilCourante(std::int32_t decalage, std::int32_t nouvelle) {
  const std::int64_t d = DureeParJourSessionCourante();
  // Also prevents a division by zero below.
  if (d <= 0) return false;
  // With d 20, nouvelle 24 and decalage 2, place 45 is place 5 of day 2 and becomes 5 + 48 - 2 =
  // 51.
  return ChangerPlaces([&](std::int64_t p) { return p % d + (p / d) * nouvelle - decalage; });
}

void MarquerIndisponibilitesConseil(std::uint32_t conseil, bool drapeau,
                                    std::span<std::uint32_t> mots) {
  constexpr std::uint32_t Bit26 = 1u << 26, Bit30 = 1u << 30;
  DrapeauMarquage = drapeau;
  std::vector<std::uint32_t> travail(mots.size(), 0);
  for (const TPlage& p : Plages(conseil))
    for (std::uint64_t place = p.Debut; place <= p.Fin && place < travail.size(); ++place)
      travail[place] |= Bit30;
  for (std::size_t i = 0; i < mots.size(); ++i) {
    const std::uint32_t w = travail[i] & 0x7F000000u;
    // An available place loses bit 26 but keeps bit 30 if it had it. An unavailable one changes
    // only when both bits are clear: 0 becomes 0x44000000 with the flag, 0x40000000 without.
    if (w == 0)
      mots[i] &= ~Bit26;
    else if ((w & Bit30) && !(mots[i] & (Bit30 | Bit26)))
      mots[i] |= drapeau ? (Bit30 | Bit26) : Bit30;
  }
}

bool DernierDrapeauMarquage() { return DrapeauMarquage; }

bool VerifierConseilIndisponibiliteConseilCourante(bool corriger, bool signaler) {
  return Unite().VerifierReferenceCourante(&I::ConseilDeClasse, corriger, signaler);
}

bool VerifierDoublonsIndisponibiliteConseilCourante(bool corriger, bool signaler) {
  if (!Unite().Handle() || Unite().NumeroCourant() == 0) return false;
  const std::uint32_t numero = Unite().NumeroCourant();
  const I courante = *Unite().Tampon();
  // The union and the list are filled by the search and read by the correction, so the correction
  // relies on the search having run before it.
  std::uint64_t d = courante.PlaceDebut, e = courante.PlaceFin;
  std::vector<std::uint32_t> doublons;
  // The ranges that overlap the growing union, each taken once; after each
  // one taken, the search starts again from the first.
  const auto chercher = [&] {
    doublons.clear();
    // Started afresh, so that the search can be run again without keeping an earlier union.
    d = courante.PlaceDebut;
    e = courante.PlaceFin;
    const std::vector<TPlage> plages = Plages(courante.ConseilDeClasse);
    // Starting over matters because a range passed by can overlap once the union has grown. For a
    // current range 10 to 12 with 4 to 8 and 7 to 11, the first is passed, the second widens the
    // union to 7 to 12, and the next pass takes the first, giving 4 to 12. Each pass takes one new
    // range or ends the loop.
    for (bool trouve = true; trouve;) {
      trouve = false;
      for (const TPlage& p : plages) {
        if (p.Numero == numero ||
            std::find(doublons.begin(), doublons.end(), p.Numero) != doublons.end())
          continue;
        // Ranges that merely touch are no overlap: 13 to 15 is not taken beside 10 to 12.
        if (p.Fin < d || p.Debut > e) continue;
        d = std::min(d, p.Debut);
        e = std::max(e, p.Fin);
        doublons.push_back(p.Numero);
        trouve = true;
        break;
      }
    }
    return doublons.empty();
  };
  return Unite().VerifierRegle(
      "Il existe des doublons pour la disponibilite de conseil : ", {0}, chercher,
      [&] {
        // The current range takes the whole union, then the ranges it absorbed are deleted.
        ModifierPlacesIndisponibiliteConseil(numero, static_cast<std::uint32_t>(d),
                                             static_cast<std::uint32_t>(e));
        TListeNumeros liste;
        Traces::InitialiserListe(liste);
        for (const std::uint32_t n : doublons) Traces::InsererTrie(n, liste);
        SupprimerIndisponibilitesConseil(liste);
        Traces::LibererListe(liste);
        // The current range is selected again for the checks that follow.
        AllerAIndisponibiliteConseil(numero);
      },
      corriger, signaler);
}

bool VerifierSessionIndisponibiliteConseilCourante(bool corriger, bool signaler) {
  return Unite().VerifierRegle(
      "Débordement de session dans indisponibiliteConseil ", {0},
      [] { return DansSaSession(*Unite().Tampon()); },
      [] {
        I& i = *Unite().Tampon();
        TSessionConseil s;
        // With no known session or no places there is no bound to clip to, and the range stays
        // unchanged.
        if (!SessionDuConseil(i.ConseilDeClasse, s) || s.PlacesDansSession <= 0) return;
        const auto places = static_cast<std::uint32_t>(s.PlacesDansSession);
        // A range that starts in the session and ends past it is clipped,
        // written straight into the store.
        if (i.PlaceDebut < places && i.PlaceFin >= places) {
          // In a session of 50 places, 45 to 60 becomes 45 to 49.
          i.PlaceFin = places - 1;
          Xi::Modifier(Unite().Handle());
        }
      },
      corriger, signaler);
}

void Initialiser() {
  DrapeauMarquage = false;
  Unite().Reinitialiser();
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinIndisponibiliteConseil
