/*
 * Keeps the weightings as whole thousandths, each value once, and applies them to quantities with
 * rounding to the nearest unit. The table described here feeds the rest: records are found by
 * value or by number, and the calculation and text functions read the value from the buffer. The
 * default weighting is recognised by its neutral value, not by a fixed number. Rates given as
 * decimals are turned into thousandths before any search.
 */
#include "model/resources/WinPonderation.h"

#include <cmath>
#include <limits>
#include <utility>

#include "framework/Crochets.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"

namespace zem::WinPonderation {

namespace {

using P = TPonderation;

// In thousandths: 1250 stands for 1.250. They are created in this order, which is not that of the
// values.
constexpr std::int32_t ValeursParDefaut[] = {1000, 1250, 750, 1500, 1750, 2000, 500};

TDescriptionTable Description() {
  TDescripteur<P> t("PONDERATION", CodeTable, "Ponderation", "Ponderation", "la ponderation");
  t.Modificateur(ChampValeur, &P::Valeur, TOptionsModificateur{.Mot = "VALEUR"})
      .Modificateur(ChampDepuisSTSWEB, &P::DepuisSTSWEB,
                    {.ModifiableParDefaut = true, .Mot = "DEPUISSTSWEB"});
  t.Disposition(TailleFichier)
      .Champ(&P::Ident, 0)
      .Champ(&P::Valeur, 4)
      .Champ(&P::DepuisSTSWEB, 8)
      .Zeros(9, 3);
  // Records from before 11.0.2 end after the value, so the flag is set to false when they are
  // read.
  t.Disposition(TailleAvant11_0_2, AvantVersion(11, 0, 2, 0))
      .Champ(&P::Ident, 0)
      .Champ(&P::Valeur, 4)
      .Constante(&P::DepuisSTSWEB, 0);
  // The oldest layout holds the value alone, in 4 bytes, without an Ident.
  t.DispositionAncienFormat(4, AvantVersion(10)).Champ(&P::Valeur, 0);
  // Unique, so a value designates one weighting at most, which is what allows a search by value.
  t.Index(IndexValeur, true).Segment(&P::Valeur, Comparai::ComparaisonCardinaux);
  t.DecrireTexte(DecrireValeur, "Valeur", [](const P& p) {
     return TexteValeurPonderation(p.Valeur);
   }).Decrire(DecrireDepuisSTSWEB, "DepuisSTSWEB", &P::DepuisSTSWEB);
  t.D.ChampsLibelle = {DecrireValeur};
  t.MotsCommandes("PONDERATIONS", WinTraitement::TGenreMot::Feminin);
  t.D.CreerParDefaut = [] {
    for (const std::int32_t v : ValeursParDefaut) CreerPonderation(v, false);
  };
  t.D.EstParDefaut = [](const void* a) { return static_cast<const P*>(a)->Valeur == ValeurNeutre; };
  t.D.AllerAuParDefaut = [] { return AllerALaPonderationDeValeur(ValeurNeutre); };
  t.D.ParDefautSelonSesArticles = true;
  // The records of a deleted weighting take the default one, in the order
  // of their tables.
  t.Cascade("COURS.NumeroPonderation")
      .Cascade("RELATIONNOMENCLATURENIVEAU.NumeroPonderation")
      .Cascade("RELATIONCOURSRESSOURCE.NumeroPonderation")
      .Cascade("RELATIONMATIEREMEF.NumeroPonderation")
      .Cascade("SERVICEPREVISIONNEL.NumeroPonderation")
      .Cascade("STRUCTUREPRV.NumeroPonderation")
      .Cascade("SERVICECLASSEPREV.NumeroPonderation");
  return std::move(t).Description();
}

}  // namespace

TTableDe<TPonderation>& Unite() {
  static TTableDe<TPonderation> unite(Description());
  return unite;
}

bool CreerPonderation(std::int32_t valeur, bool depuisSTSWEB) {
  return Unite().Creer([&](void* a) {
    P& p = *static_cast<P*>(a);
    p.Valeur = valeur;
    p.DepuisSTSWEB = depuisSTSWEB;
  });
}

bool AllerALaPonderationDeValeur(std::int32_t valeur) {
  return Unite().AllerALaCle(IndexValeur, &P::Valeur, valeur);
}

std::int32_t ValeurPonderation(std::uint32_t numero) { return Unite().Valeur(numero, &P::Valeur); }

std::int32_t AppliquerPonderation(std::int32_t n, std::int32_t v) {
  // The product is formed in 64 bits, where two 32-bit numbers always fit.
  const std::int64_t produit = static_cast<std::int64_t>(n) * v;
  const std::int64_t entier = produit / 1000, reste = produit % 1000;
  std::int64_t r = entier;
  // Division truncates toward zero, so the remainder has the sign of the product and halves go
  // away from zero. 90 at 1250 gives 112500, that is 112 with 500 left, hence 113; -90 gives -113.
  if (reste >= 500) ++r;
  if (reste <= -500) --r;
  // A result that does not fit 32 bits becomes -1: 2000000000 at 2000 would be 4000000000.
  if (r > std::numeric_limits<std::int32_t>::max() || r < std::numeric_limits<std::int32_t>::min())
    return -1;
  return static_cast<std::int32_t>(r);
}

// The weighting comes from the current course or the current course-resource relation, so the
// right one must be current. Without a weighting n comes back unchanged; otherwise the weighting
// found stays current in its table.
std::int32_t AppliquerPonderationDuCours(bool duCours, std::int32_t n) {
  const std::uint32_t numero = duCours
                                   ? WinCours::PonderationDuCoursCourant()
                                   : WinRelationCoursRessource::PonderationDeLaRelationCourante();
  if (numero == 0 || !Unite().AllerA(numero)) return n;
  return AppliquerPonderation(n, Unite().Tampon()->Valeur);
}

std::string TexteValeurPonderation(std::int32_t valeur) {
  return Format("%.3f", static_cast<double>(static_cast<std::uint32_t>(valeur)) / 1000.0);
}

std::string TextePonderationCourante() {
  if (!Unite().Tampon() || Unite().NumeroCourant() == 0) return {};
  return TexteValeurPonderation(Unite().Tampon()->Valeur);
}

std::string TextePonderation(std::uint32_t numero) {
  return Unite().DeLArticle(numero, &TextePonderationCourante);
}

std::string TexteDepuisSTSWEBPonderationCourante() {
  // Without a current weighting the text is that of false, not an empty one.
  const bool v = Unite().Tampon() && Unite().NumeroCourant() != 0 && Unite().Tampon()->DepuisSTSWEB;
  return Traduction::Traduire(v ? "WinConst/Vrai" : "WinConst/Faux");
}

bool PonderationDepuisSTSWEB(std::uint32_t numero, bool parDefautCompte, bool& zero) {
  P p{};
  // If the record cannot be read, zero keeps the value the caller gave it.
  if (!Unite().CopierArticle(numero, &p)) return false;
  zero = p.Valeur == 0;
  return (parDefautCompte && p.Valeur == ValeurNeutre) || p.DepuisSTSWEB;
}

std::int32_t ValeurDeTaux(double taux) {
  const double milliemes = std::round(taux * 1000.0);
  // The negated comparison also catches a NaN, which gives the minimum. Both limits are tested
  // before the cast, whose result would be undefined out of range.
  if (!(milliemes > std::numeric_limits<std::int32_t>::min()))
    return std::numeric_limits<std::int32_t>::min();
  if (!(milliemes < std::numeric_limits<std::int32_t>::max()))
    return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(milliemes);
}

bool ValeurDepuisSTSWEB(double x) {
  if (!Unite().Handle()) return false;
  const double milliemes = std::round(x * 1000.0);
  // Refuses what ValeurDeTaux would bring back to a limit, so a rate that is too large does not
  // match a weighting at that limit. A NaN fails both comparisons and is refused too.
  if (!(milliemes >= std::numeric_limits<std::int32_t>::min() &&
        milliemes <= std::numeric_limits<std::int32_t>::max()))
    return false;
  // The search moves the current weighting; the guard puts the position back on return, after the
  // flag has been read.
  TGardePosition garde(Unite());
  return AllerALaPonderationDeValeur(ValeurDeTaux(x)) && Unite().Tampon()->DepuisSTSWEB;
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinPonderation
