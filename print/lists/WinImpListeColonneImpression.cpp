#include "print/lists/WinImpListeColonneImpression.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "print/framework/VclQrReport.h"
#include "ui/lists/WinColon.h"

namespace zem::WinImpListeColonneImpression {

namespace {

using Traduction::Traduire;

const Traduction::TTexte Textes[] = {
    {"WinImpListeColonneImpressionOrganisation", "Organisation des colonnes"},
    {"WinImpListeColonneImpressionLargeurNulle", "La largeur d'une colonne ne peut être nulle."},
    {"WinImpListeColonneImpressionLargeurEntiere",
     "La largeur des colonnes doit être une valeur entière."},
    {"FicImpRessourceCoursListeZoneImprimee", "Zone imprimable :"},
    {"FicImpRessourceCoursListeMM", "mm"},
    {"FicImpRessourceCoursListeLabelInstruction1",
     "Déplacez les colonnes par leur titre pour changer leur ordre, élargissez-les par leur bord."},
    {"FicImpRessourceCoursListeLabelInstruction2",
     "Cliquez sur une largeur pour la saisir en millimètres."},
    {"FicImpRessourceCoursListeOption", "Option"},
    {"FicPrLstDisponibles", "Colonnes disponibles"},
    {"FicPrLstImprimees", "Colonnes imprimées"},
    {"WinConstTri1", "Tri 1"},
    {"WinConstTri2", "Tri 2"},
};

TEtat etat;

TColonneListe* Record(std::uint32_t numero) {
  return WinColon::Table() ? WinColon::Table()->Article(numero) : nullptr;
}

std::int32_t& Courante(bool portrait) {
  return portrait ? etat.LargeurImprimablePortrait : etat.LargeurImprimablePaysage;
}
std::int32_t& Reference(bool portrait) {
  return portrait ? etat.LargeurReferencePortrait : etat.LargeurReferencePaysage;
}

// p x a div b, in 64 bits (a ".CFG" may hold any width); b not 0.
std::int32_t Echelle(std::int32_t p, std::int32_t a, std::int32_t b) {
  const std::int64_t v = static_cast<std::int64_t>(p) * a / b;
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max()));
}

void Refuser(const char* cle) {
  VclDialogue::AfficherMessage(true, Traduire(cle), "", gmInformation, {mdbOk});
}

}  // namespace

TEtat& Etat() { return etat; }

TPage PageDuReport(const TQRVCLReport& report) {
  TPage p;
  p.Largeur = report.LargeurPage() / 10.0;
  p.Longueur = report.HauteurPage() / 10.0;
  p.MargeGauche = report.MargeGauche;
  p.MargeDroite = report.MargeDroite;
  p.MargeHaut = report.MargeHaut;
  p.MargeBas = report.MargeBas;
  return p;
}

std::int32_t RecupereLargeurReferencePortrait() { return etat.LargeurReferencePortrait; }
std::int32_t RecupereLargeurReferencePaysage() { return etat.LargeurReferencePaysage; }

void CalculerLargeursImprimables(const TPage& page, bool portrait) {
  const auto plancher = [](double v) { return static_cast<std::int32_t>(std::floor(std::max(0.0, v))); };
  Courante(portrait) = plancher(page.W());
  Courante(!portrait) = plancher(page.H());
  etat.LargeurReferencePortrait = etat.LargeurImprimablePortrait;
  etat.LargeurReferencePaysage = etat.LargeurImprimablePaysage;
}

std::int32_t Arrondi(double x) { return static_cast<std::int32_t>(std::nearbyint(x)); }

std::int32_t LargeurEnMillimetres(std::int32_t pixels, bool portrait, std::int32_t c) {
  if (c <= 0) return 0;
  return Arrondi(static_cast<double>(static_cast<std::int64_t>(pixels + 1) * Courante(portrait)) / c);
}

std::int32_t LargeurEnPixels(std::int32_t mm, bool portrait, std::int32_t c) {
  const std::int32_t wo = Courante(portrait);
  if (wo <= 0) return 0;
  return Arrondi(static_cast<double>(static_cast<std::int64_t>(mm) * c) / wo) - 1;
}

std::int32_t PixelsDisponibles(bool portrait, std::int32_t c) {
  return LargeurEnPixels(Reference(portrait), portrait, c);
}

double FacteurLargeurPapier(const TPage& page, bool portrait, std::int32_t c) {
  const std::int32_t n = PixelsDisponibles(portrait, c);
  if (n <= 0) return 1.0;
  return page.W() * 10 / n;
}

std::vector<std::uint32_t> RecordsParRang(std::uint8_t groupe, std::uint8_t genre) {
  return WinColon::Table() ? WinColon::Table()->ParRang(groupe, genre) : std::vector<std::uint32_t>{};
}

void NormaliserRangs(std::uint8_t groupe, std::uint8_t genre) {
  std::vector<std::uint32_t> numeros = RecordsParRang(groupe, genre);
  // The table orders ranks as unsigned: a negative one is already last.
  std::stable_partition(numeros.begin(), numeros.end(), [](std::uint32_t n) {
    const std::int32_t r = Record(n)->Rang;
    return r >= 1 && r <= RangMax;
  });
  std::int32_t rang = 0;
  for (const std::uint32_t n : numeros) Record(n)->Rang = ++rang;
}

void MemoriserLargeur(const TColonneListe& c, bool portrait) {
  if (c.Rang < 1 || c.Rang > RangMax) return;
  auto& m = etat.MemoireLargeurs[static_cast<std::size_t>(c.Rang)];
  const std::int32_t p = c.Largeurs[9];
  const std::int32_t diviseur = Courante(!portrait);
  m[portrait ? 0 : 1] = p;
  // The other orientation's width derived, while it has one.
  if (diviseur > 0) m[portrait ? 1 : 0] = std::max(1, Echelle(p, Courante(portrait), diviseur));
}

void MemoriserLargeurColonne(std::uint32_t numero, const TPage& page, bool portrait) {
  CalculerLargeursImprimables(page, portrait);
  if (const TColonneListe* c = Record(numero)) MemoriserLargeur(*c, portrait);
}

void InitialiserMemoireLargeurs(const TPage& page, bool portrait, std::uint8_t groupe,
                                std::uint8_t genre) {
  CalculerLargeursImprimables(page, portrait);
  NormaliserRangs(groupe, genre);
  for (const std::uint32_t n : RecordsParRang(groupe, genre))
    if (Record(n)->Options & BitOffert) MemoriserLargeur(*Record(n), portrait);
}

void RestaurerLargeursOrientation(std::uint8_t groupe, std::uint8_t genre, bool portrait) {
  for (const std::uint32_t n : RecordsParRang(groupe, genre)) {
    TColonneListe& c = *Record(n);
    if (!(c.Options & BitOffert) || c.Rang < 1 || c.Rang > RangMax) continue;
    const std::int32_t p = etat.MemoireLargeurs[static_cast<std::size_t>(c.Rang)][portrait ? 0 : 1];
    if (p > 0) c.Largeurs[9] = p;
  }
}

namespace {

void Passer(const TPage& page, bool portrait, std::uint8_t groupe, std::uint8_t genre) {
  Courante(portrait) = static_cast<std::int32_t>(std::floor(std::max(0.0, page.W())));
  Reference(portrait) = Courante(portrait);
  RestaurerLargeursOrientation(groupe, genre, portrait);
}

}  // namespace

void PasserEnPortrait(const TPage& page, bool portrait, std::uint8_t groupe, std::uint8_t genre) {
  if (portrait) Passer(page, true, groupe, genre);
}

void PasserEnPaysage(const TPage& page, bool portrait, std::uint8_t groupe, std::uint8_t genre) {
  if (!portrait) Passer(page, false, groupe, genre);
}

std::string TexteJauge(bool portrait) {
  return Traduire("FicImpRessourceCoursListeZoneImprimee") + " " +
         std::to_string(Courante(portrait)) + " " + Traduire("FicImpRessourceCoursListeMM");
}

void ChangerMarges(const TPage& page, bool portrait, std::uint8_t groupe, std::uint8_t genre) {
  const std::int32_t ancienne = Reference(portrait);
  Courante(portrait) = static_cast<std::int32_t>(std::floor(std::max(0.0, page.W())));
  Reference(portrait) = Courante(portrait);
  AjusterLargeursAuxMarges(groupe, genre, portrait, Courante(portrait), ancienne);
}

void AjusterLargeursAuxMarges(std::uint8_t groupe, std::uint8_t genre, bool portrait,
                              std::int32_t nouvelle, std::int32_t ancienne) {
  // Margins that leave no width: the widths stay until a width comes back.
  if (nouvelle <= 0) return;
  for (const std::uint32_t n : RecordsParRang(groupe, genre)) {
    TColonneListe& c = *Record(n);
    if (!(c.Options & BitOffert)) continue;
    c.Largeurs[9] = Echelle(c.Largeurs[9], ancienne, nouvelle);
    MemoriserLargeur(c, portrait);
  }
}

std::vector<TColonneOrganiseur> ColonnesOrganiseur(std::uint8_t groupe, std::uint8_t genre,
                                                   const TDessinee& dessinee) {
  std::vector<TColonneOrganiseur> v;
  for (const std::uint32_t n : RecordsParRang(groupe, genre)) {
    const TColonneListe& c = *Record(n);
    if ((c.Options & (BitOffert | BitImprime)) != (BitOffert | BitImprime)) continue;
    if (dessinee && !dessinee(c.Nom.str())) continue;
    v.push_back({n, c.Nom.str(), c.Largeurs[9], (c.Options & BitSaisissable) != 0});
  }
  return v;
}

void EnregistrerOrdreColonnes(std::uint8_t groupe, std::uint8_t genre,
                              const std::vector<std::uint32_t>& ordre) {
  // The columns shown take their positions; every other record follows in
  // its former order, so that no two records share a rank (trading ranks
  // with a record not offered could give one to two records).
  const std::vector<std::uint32_t> avant = RecordsParRang(groupe, genre);
  std::int32_t rang = 0;
  for (const std::uint32_t n : ordre)
    if (TColonneListe* c = Record(n)) c->Rang = ++rang;
  for (const std::uint32_t n : avant)
    if (std::find(ordre.begin(), ordre.end(), n) == ordre.end()) Record(n)->Rang = ++rang;
}

void EnregistrerLargeurColonne(std::uint32_t numero, std::int32_t pixels, const TPage& page,
                               bool portrait) {
  TColonneListe* c = Record(numero);
  if (!c) return;
  c->Largeurs[9] = std::max(0, pixels);
  MemoriserLargeurColonne(numero, page, portrait);
}

std::int32_t DecalageZone(std::uint8_t groupe, std::uint8_t genre, std::int32_t a, std::int32_t b) {
  if (a == b) return 0;
  const std::int32_t de = std::min(a, b) + 1, a_ = std::max(a, b);
  std::int64_t s = 0;
  for (const std::uint32_t n : RecordsParRang(groupe, genre)) {
    const TColonneListe& c = *Record(n);
    if (c.Rang >= de && c.Rang <= a_) s += c.Largeurs[9];
  }
  const auto d = static_cast<std::int32_t>(std::clamp<std::int64_t>(s, 0, 1 << 24));
  return a < b ? -d : d;
}

void DecalerZoneImprimee(std::int32_t decalage, std::int32_t& gaucheJauge,
                         std::int32_t& gaucheSeparateur) {
  gaucheJauge = std::min(0, gaucheJauge + decalage);
  gaucheSeparateur += decalage;
}

TContenuTransfert ContenuTransfert(std::uint8_t groupe, std::uint8_t genre,
                                   const TDessinee& colonne) {
  TContenuTransfert t;
  for (const std::uint32_t n : RecordsParRang(groupe, genre)) {
    const TColonneListe& c = *Record(n);
    if (!(c.Options & BitOffert)) continue;
    if (colonne && !colonne(c.Nom.str())) continue;
    (c.Options & BitImprime ? t.Imprimees : t.Disponibles).push_back(n);
  }
  return t;
}

void RenumeroterApresTransfert(std::uint8_t groupe, std::uint8_t genre,
                               const TContenuTransfert& contenu, bool indisponiblesParNom) {
  std::int32_t rang = 0;
  for (const std::uint32_t n : contenu.Imprimees)
    if (TColonneListe* c = Record(n)) {
      c->Rang = ++rang;
      c->Options |= BitImprime;
    }
  for (const std::uint32_t n : contenu.Disponibles)
    if (TColonneListe* c = Record(n)) {
      c->Rang = ++rang;
      c->Options &= static_cast<std::uint8_t>(~BitImprime);
    }
  if (!WinColon::Table()) return;
  const std::vector<std::uint32_t> reste = indisponiblesParNom
                                               ? WinColon::Table()->ParNom(groupe, genre)
                                               : RecordsParRang(groupe, genre);
  for (const std::uint32_t n : reste) {
    TColonneListe& c = *Record(n);
    if (!(c.Options & BitOffert)) c.Rang = ++rang;
  }
}

std::optional<std::int32_t> LireLargeurSaisie(std::string texte, bool avecMessage) {
  texte.erase(std::remove(texte.begin(), texte.end(), ' '), texte.end());
  std::size_t i = 0;
  const bool negatif = !texte.empty() && (texte[0] == '-' || texte[0] == '+');
  if (negatif) i = 1;
  const bool chiffres = i < texte.size() &&
                        std::all_of(texte.begin() + static_cast<std::ptrdiff_t>(i), texte.end(),
                                    [](char ch) { return ch >= '0' && ch <= '9'; });
  if (!chiffres) {
    if (avecMessage) Refuser("WinImpListeColonneImpressionLargeurEntiere");
    return std::nullopt;
  }
  // At most 3 characters are typed: no overflow; a long text is refused.
  if (texte.size() - i > 9) {
    if (avecMessage) Refuser("WinImpListeColonneImpressionLargeurEntiere");
    return std::nullopt;
  }
  std::int32_t v = std::stoi(texte.substr(i));
  if (texte[0] == '-') v = -v;
  // "00" or "-5" is no more a width than "0".
  if (v <= 0) {
    if (avecMessage) Refuser("WinImpListeColonneImpressionLargeurNulle");
    return std::nullopt;
  }
  return v;
}

bool AppliquerLargeurSaisie(std::uint32_t numero, std::optional<std::string> saisie,
                            const TPage& page, bool portrait) {
  TColonneListe* c = Record(numero);
  if (!c) return false;
  std::int32_t mm = LargeurEnMillimetres(c->Largeurs[9], portrait);
  if (saisie) {
    const std::optional<std::int32_t> lu = LireLargeurSaisie(*saisie);
    if (!lu) return false;
    mm = *lu;
  }
  c->Largeurs[9] = std::max(0, LargeurEnPixels(mm, portrait));
  MemoriserLargeurColonne(numero, page, portrait);
  return true;
}

std::vector<TColonneBande> ColonnesBande(std::uint8_t groupe, std::uint8_t genre, const TPage& page,
                                         bool portrait, const TDessinee& dessinee) {
  std::vector<TColonneBande> v;
  const std::int64_t n = PixelsDisponibles(portrait);
  const double f = FacteurLargeurPapier(page, portrait);
  std::int64_t s = 0;
  for (const std::uint32_t numero : RecordsParRang(groupe, genre)) {
    const TColonneListe& c = *Record(numero);
    if ((c.Options & (BitOffert | BitImprime)) != (BitOffert | BitImprime)) continue;
    if (dessinee && !dessinee(c.Nom.str())) continue;
    const std::int64_t p = std::max(0, c.Largeurs[9]);
    if (s + p > n) {
      if (n - s > 0) v.push_back({numero, c.Nom.str(), f * static_cast<double>(n - s)});
      break;
    }
    v.push_back({numero, c.Nom.str(), f * static_cast<double>(p)});
    s += p;
  }
  return v;
}

std::string TitreAvecPeriode(const std::string& titre, const std::string& periode) {
  const std::size_t debut = periode.find_first_not_of(' ');
  const std::string p =
      debut == std::string::npos ? std::string() : periode.substr(debut, periode.find_last_not_of(' ') - debut + 1);
  return titre + " (" + p + ")";
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  etat = TEtat{};
}

}  // namespace zem::WinImpListeColonneImpression
