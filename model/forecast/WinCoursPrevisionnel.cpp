#include "model/forecast/WinCoursPrevisionnel.h"

#include <utility>
#include <vector>

#include "model/forecast/WinAlignementMatierePrevisionnel.h"
#include "model/forecast/WinAlignementPrevisionnel.h"
#include "model/forecast/WinRelationServicesPrevisionnels.h"
#include "model/forecast/WinServicePrev.h"
#include "model/forecast/WinServicePrevisionnel.h"
#include "model/relations/WinMultiBases.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinNiveau.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/Xi.h"

namespace zem::WinCoursPrevisionnel {

namespace {

using C = TCoursPrevisionnel;
namespace SP = WinServicePrevisionnel;

C& Courant() { return *Unite().Tampon(); }

// The first unused piece (12 when every piece is used).
std::size_t PiecesUtilisees(const C& c) {
  std::size_t i = 0;
  while (i < NombrePiecesCoursPrevisionnel && c.TableNombreCours[i] != 0) ++i;
  return i;
}

void AjouterPiece(C& c, std::size_t& i, std::uint32_t duree, std::uint32_t nombre, bool dedouble) {
  if (i >= NombrePiecesCoursPrevisionnel || nombre == 0) return;
  c.TableDureeCours[i] = duree;
  c.TableNombreCours[i] = nombre;
  c.TablePeriodeCours[i] = ChaqueSemaine;
  c.TableGenreDureeCours[i] = dedouble ? 1 : 0;
  ++i;
}

// The minutes of a place in the current base (60 without a grid).
std::uint32_t MinutesParPlace() {
  const std::int32_t parHeure =
      WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParHeure;
  return parHeure > 0 ? static_cast<std::uint32_t>(60 / parHeure) : 60;
}

std::uint32_t NiveauDeLaClasse(std::uint32_t classe) {
  return WinClasse::Unite().Valeur(classe, &TClasse::Niveau);
}

// An alignment's course is of its services' level, none when their classes
// are of several levels (or when it has no service).
std::uint32_t NiveauDeLAlignement(std::uint32_t alignement) {
  const std::int32_t niveau = WinServicePrev::NiveauAlignementPrevisionnel(alignement);
  return niveau > 0 ? static_cast<std::uint32_t>(niveau) : 0;
}

bool Appartient(const C& c, std::uint32_t service, std::uint32_t alignement) {
  return c.ServicePrevisionnel == service && c.AlignementPrevisionnel == alignement;
}

// The checks of a course beyond its references, in their order.
bool VerifierAutres(bool corriger, bool signaler) {
  auto& u = Unite();
  const TEnsembleChamps numero{0};
  const std::uint32_t n = u.NumeroCourant();
  // Both a service and an alignment: it keeps the alignment when the
  // service's alignment holds two services or more, else the service.
  if (!u.VerifierRegle(
          "NumeroAlignementPrev * NumeroServicePrev incorrect pour le CoursPrevisionnel ", numero,
          [] {
            return Courant().ServicePrevisionnel == 0 || Courant().AlignementPrevisionnel == 0;
          },
          [n] {
            C c = Courant();
            std::uint32_t nombre = 0;
            SP::ParcourirServicesPrevisionnelsDeLAlignement(c.AlignementPrevisionnel, [&] {
              ++nombre;
              return false;
            });
            if (nombre < 2)
              c.AlignementPrevisionnel = 0;
            else
              c.ServicePrevisionnel = 0;
            if (AllerAuCoursPrevisionnel(c.ServicePrevisionnel, c.AlignementPrevisionnel)) {
              Unite().AllerA(n);
              return;
            }
            Unite().AllerA(n);
            Courant() = c;
            Xi::Modifier(Unite().Handle());
          },
          corriger, signaler))
    return false;
  if (!u.VerifierRegle(
          "NumeroAlignementPrev + NumeroServicePrev incorrect pour le CoursPrevisionnel ", numero,
          [] {
            return Courant().ServicePrevisionnel != 0 || Courant().AlignementPrevisionnel != 0;
          },
          {}, corriger, signaler))
    return false;
  // An alignment without a service is dissolved, its course with it.
  if (!u.VerifierRegle(
          "NumeroAlignementPrev incorrect pour le CoursPrevisionnel ", numero,
          [] {
            const std::uint32_t a = Courant().AlignementPrevisionnel;
            return a == 0 ||
                   SP::ParcourirServicesPrevisionnelsDeLAlignement(a, [] { return true; });
          },
          [] {
            WinAlignementPrevisionnel::DissoudreAlignementPrevisionnel(
                Courant().AlignementPrevisionnel);
          },
          corriger, signaler))
    return false;
  if (!u.VerifierRegle(
          "CoursPrevisionnel sur service prévisionnel père avec fils ", numero,
          [] {
            const std::uint32_t s = Courant().ServicePrevisionnel;
            return s == 0 || WinRelationServicesPrevisionnels::NombreDeServicesFils(s) == 0;
          },
          {}, corriger, signaler))
    return false;
  // The alignment's course stands for the own courses of its services.
  const auto enDouble = [] {
    std::vector<std::uint32_t> doubles;
    const std::uint32_t a = Courant().AlignementPrevisionnel;
    if (a == 0) return doubles;
    SP::ParcourirServicesPrevisionnelsDeLAlignement(a, [&] {
      const std::uint32_t s = SP::Unite().NumeroCourant();
      for (const std::uint32_t c : Unite().NumerosDeLaCle(
               IndexServiceAlignement, [&](C& r) { r.ServicePrevisionnel = s; },
               [&](const C& r) { return Appartient(r, s, 0); }))
        doubles.push_back(c);
      return false;
    });
    return doubles;
  };
  if (!u.VerifierRegle(
          "Doublon service prévisionnel pour le CoursPrevisionnel ", numero,
          [&] { return enDouble().empty(); },
          [&, n] {
            for (const std::uint32_t c : enDouble()) Unite().Supprimer(c, false);
            Unite().AllerA(n);
          },
          corriger, signaler))
    return false;
  // Every length a whole number of places (at least one): correct once mended.
  const std::uint32_t place = MinutesParPlace();
  const auto longueursEntieres = [place] {
    const C& c = Courant();
    for (std::size_t i = 0; i < PiecesUtilisees(c); ++i)
      if (c.TableDureeCours[i] % place != 0 || c.TableDureeCours[i] == 0) return false;
    return true;
  };
  if (!longueursEntieres()) {
    if (signaler)
      TUniteTable::Signaler("DureeCours incorrect pour le CoursPrevisionnel " +
                            u.DecrireCourant(numero, {}, 0, false, false));
    if (!corriger) return false;
    C& c = Courant();
    for (std::size_t i = 0; i < PiecesUtilisees(c); ++i) {
      c.TableDureeCours[i] -= c.TableDureeCours[i] % place;
      if (c.TableDureeCours[i] == 0) c.TableDureeCours[i] = place;
    }
    Xi::Modifier(u.Handle());
  }
  const std::uint32_t attendu = NiveauAttenduCoursPrevisionnelCourant();
  return u.VerifierRegle(
      "NumeroNiveau incohérent pour le CoursPrevisionnel ", TEnsembleChamps{0, 3, 4, 5},
      [attendu] { return Courant().Niveau == attendu; },
      [attendu] { ModifierNiveauCoursPrevisionnelCourant(attendu); }, corriger, signaler);
}

// Merge: lengths rounded down to whole places of the target; a piece that
// rounds to nothing is dropped alone, the pieces after it kept.
void ConvertirPourFusion(void* a, const TContexteFusion& contexte) {
  C& c = *static_cast<C*>(a);
  C resultat = c;
  std::size_t j = 0;
  for (std::size_t i = 0; i < PiecesUtilisees(c); ++i) {
    auto duree = static_cast<std::int32_t>(c.TableDureeCours[i]);
    WinMultiBases::ArrondirDureeAuxPlaces(duree, contexte.BaseCible, false);
    if (duree <= 0) continue;
    resultat.TableDureeCours[j] = static_cast<std::uint32_t>(duree);
    resultat.TableNombreCours[j] = c.TableNombreCours[i];
    resultat.TablePeriodeCours[j] = c.TablePeriodeCours[i];
    resultat.TableGenreDureeCours[j] = c.TableGenreDureeCours[i];
    ++j;
  }
  for (; j < NombrePiecesCoursPrevisionnel; ++j) {
    resultat.TableDureeCours[j] = 0;
    resultat.TableNombreCours[j] = 0;
    resultat.TablePeriodeCours[j] = 0;
    resultat.TableGenreDureeCours[j] = 0;
  }
  c = resultat;
}

std::uint32_t PlacerPourFusion(std::uint32_t, const TContexteFusion&) {
  const C c = Courant();
  if ((c.ServicePrevisionnel == 0) == (c.AlignementPrevisionnel == 0)) return 0;
  if (c.AlignementPrevisionnel != 0 &&
      !WinAlignementPrevisionnel::ExisteAlignementPrevisionnel(c.AlignementPrevisionnel))
    return 0;
  if (c.ServicePrevisionnel != 0 &&
      WinRelationServicesPrevisionnels::NombreDeServicesFils(c.ServicePrevisionnel) != 0)
    return 0;
  Courant() = c;
  return Unite().InsererOuRetrouver(IndexServiceAlignement);
}

TDescriptionTable Description() {
  TDescripteur<C> t(NomTable, CodeTable, "CoursPrevisionnel", "CoursPrevisionnel",
                    "le CoursPrevisionnel");
  t.MotsCommandes("COURSPREVISIONNELS", WinTraitement::TGenreMot::Masculin);
  t.Reference(&C::Niveau, "NumeroNiveau", "NIVEAU",
              {.PeutEtreVide = true,
               .Champ = ChampNiveau,
               .Suppression = TSuppression::Vider,
               .Utilisation = WinNiveau::BitCoursPrevisionnels});
  t.Reference(
      &C::ServicePrevisionnel, "NumeroServicePrev", SP::NomTable,
      {.PeutEtreVide = true, .Suppression = TSuppression::Supprimer, .Utilisation = SP::BitCours});
  t.Reference(&C::AlignementPrevisionnel, "NumeroAlignementPrev",
              WinAlignementPrevisionnel::NomTable,
              {.PeutEtreVide = true, .Suppression = TSuppression::Supprimer});
  const auto communs = [&t] {
    t.Champ(&C::Ident, 0)
        .Champ(&C::Niveau, 4)
        .Champ(&C::ServicePrevisionnel, 8)
        .Champ(&C::AlignementPrevisionnel, 12)
        .Champ(&C::TableDureeCours, 16)
        .Champ(&C::TableNombreCours, 64)
        .Champ(&C::TablePeriodeCours, 112);
  };
  t.Disposition(TailleFichier);
  communs();
  t.Champ(&C::TableGenreDureeCours, 160);
  t.Disposition(TailleAvant12, AvantVersion(12));
  communs();
  // Old-format files before version 10: places in the old sections; a
  // course of both a service and an alignment, or of neither, is left out.
  t.DispositionAncienFormat(TailleAvant10, AvantVersion(10))
      .Correspondance(&C::Niveau, 0, TCopieAbsente::Vider)
      .Correspondance(&C::ServicePrevisionnel, 4, TCopieAbsente::Refuser)
      .Correspondance(&C::AlignementPrevisionnel, 8, TCopieAbsente::Refuser)
      .Champ(&C::TableDureeCours, 12)
      .Champ(&C::TableNombreCours, 60)
      .Champ(&C::TablePeriodeCours, 108)
      .ApresDecodage([](const std::uint8_t*, C& c) {
        return (c.ServicePrevisionnel == 0) != (c.AlignementPrevisionnel == 0);
      });
  t.D.DoublonAncienVersExistant = true;
  using Comparai::ComparaisonCardinaux;
  t.Index(IndexServiceAlignement, true)
      .Segment(&C::ServicePrevisionnel, ComparaisonCardinaux)
      .Segment(&C::AlignementPrevisionnel, ComparaisonCardinaux);
  t.Index(IndexAlignementService, false)
      .Segment(&C::AlignementPrevisionnel, ComparaisonCardinaux)
      .Segment(&C::ServicePrevisionnel, ComparaisonCardinaux);
  t.Index(IndexNiveau, false).Segment(&C::Niveau, ComparaisonCardinaux);
  t.Modificateur(ChampNiveau, &C::Niveau, TOptionsModificateur{.Mot = "NIVEAU"})
      .Modificateur(ChampTableDuree, &C::TableDureeCours,
                    TOptionsModificateur{.Mot = "TABLEDUREECOURS"})
      .Modificateur(ChampTableNombre, &C::TableNombreCours,
                    TOptionsModificateur{.Mot = "TABLENOMBRECOURS"})
      .Modificateur(ChampTablePeriode, &C::TablePeriodeCours,
                    TOptionsModificateur{.Mot = "TABLEPERIODECOURS"})
      .Modificateur(ChampTableGenre, &C::TableGenreDureeCours,
                    TOptionsModificateur{.Mot = "TABLEGENREDUREECOURS"});
  t.Decrire(3, "Niveau", &C::Niveau)
      .Decrire(4, "ServicePrevisionnel", &C::ServicePrevisionnel)
      .Decrire(5, "AlignementPrevisionnel", &C::AlignementPrevisionnel)
      .DecrireTexte(6, "TableDureeCours [1]",
                    [](const C& c) { return std::to_string(c.TableDureeCours[0]); })
      .DecrireTexte(7, "TableNombreCours [1]",
                    [](const C& c) { return std::to_string(c.TableNombreCours[0]); })
      .DecrireTexte(8, "TablePeriodeCours [1]",
                    [](const C& c) { return std::to_string(c.TablePeriodeCours[0]); })
      .DecrireTexte(9, "TableGenreDureeCours [1]",
                    [](const C& c) { return std::to_string(c.TableGenreDureeCours[0]); });
  t.D.VerifierAutres = &VerifierAutres;
  t.D.ConvertirPourFusion = &ConvertirPourFusion;
  t.D.PlacerPourFusion = &PlacerPourFusion;
  return std::move(t).Description();
}

}  // namespace

TTableDe<TCoursPrevisionnel>& Unite() {
  static TTableDe<TCoursPrevisionnel> unite(Description());
  return unite;
}

void DecomposerDureeCoursPrevisionnel(std::uint32_t m, TCoursPrevisionnel& cours, bool dedouble) {
  if (m == 0) return;
  std::size_t i = PiecesUtilisees(cours);
  if (m >= 480) {
    AjouterPiece(cours, i, 180, m / 180, dedouble);
    if (m % 180 != 0) AjouterPiece(cours, i, m % 180, 1, dedouble);
    return;
  }
  if (m < 120) {
    AjouterPiece(cours, i, m, 1, dedouble);
    return;
  }
  // From 2 to 8 hours: hours and two-hour pieces, and what is left (one to
  // two hours), an hour left adding to the hours.
  std::uint32_t heures = 0, doubles = 0, reste = 0;
  if (m < 180)
    heures = 1, reste = m - 60;
  else if (m < 240)
    heures = 2, reste = m - 120;
  else if (m < 300)
    heures = 3, reste = m - 180;
  else if (m < 360)
    heures = 2, doubles = 1, reste = m - 240;
  else if (m < 420)
    heures = 3, doubles = 1, reste = m - 300;
  else
    heures = 2, doubles = 2, reste = m - 360;
  if (reste == 60) ++heures, reste = 0;
  AjouterPiece(cours, i, 60, heures, dedouble);
  AjouterPiece(cours, i, 120, doubles, dedouble);
  AjouterPiece(cours, i, reste, reste != 0 ? 1 : 0, dedouble);
}

void AssemblerTablesCoursPrevisionnel(const TCoursPrevisionnel& reduit,
                                      const TCoursPrevisionnel& dedouble,
                                      const TCoursPrevisionnel& classe, TCoursPrevisionnel& cours) {
  std::size_t libre = 0;
  for (std::size_t i = 0; i < PiecesUtilisees(reduit); ++i, ++libre) {
    cours.TableDureeCours[libre] = reduit.TableDureeCours[i];
    cours.TableNombreCours[libre] = reduit.TableNombreCours[i];
    cours.TablePeriodeCours[libre] = reduit.TablePeriodeCours[i];
    cours.TableGenreDureeCours[libre] = reduit.TableGenreDureeCours[i];
  }
  for (const TCoursPrevisionnel* source : {&dedouble, &classe})
    for (std::size_t i = 0; i < PiecesUtilisees(*source); ++i) {
      std::size_t j = 0;
      while (j < libre && !(cours.TableDureeCours[j] == source->TableDureeCours[i] &&
                            cours.TablePeriodeCours[j] == source->TablePeriodeCours[i] &&
                            cours.TableGenreDureeCours[j] == source->TableGenreDureeCours[i]))
        ++j;
      if (j < libre) {
        cours.TableNombreCours[j] += source->TableNombreCours[i];
      } else if (libre < NombrePiecesCoursPrevisionnel) {
        cours.TableDureeCours[libre] = source->TableDureeCours[i];
        cours.TableNombreCours[libre] = source->TableNombreCours[i];
        cours.TablePeriodeCours[libre] = source->TablePeriodeCours[i];
        cours.TableGenreDureeCours[libre] = source->TableGenreDureeCours[i];
        ++libre;
      }
    }
}

void CalculerTablesCoursPrevisionnel(std::uint32_t classe, std::uint32_t reduit,
                                     std::uint32_t dedouble, TCoursPrevisionnel& cours) {
  TCoursPrevisionnel r{}, d{}, c{};
  DecomposerDureeCoursPrevisionnel(dedouble, d, true);
  DecomposerDureeCoursPrevisionnel(reduit, r, false);
  DecomposerDureeCoursPrevisionnel(classe, c, false);
  cours.TableDureeCours = {};
  cours.TableNombreCours = {};
  cours.TablePeriodeCours = {};
  cours.TableGenreDureeCours = {};
  AssemblerTablesCoursPrevisionnel(r, d, c, cours);
}

bool CreerCoursPrevisionnel(std::uint32_t niveau, std::uint32_t service, std::uint32_t alignement) {
  if ((service == 0) == (alignement == 0)) return false;
  if (niveau != 0 && !WinNiveau::ExisteNiveau(niveau)) return false;
  if (service != 0 && !SP::ExisteServicePrevisionnel(service)) return false;
  if (alignement != 0 && !WinAlignementPrevisionnel::ExisteAlignementPrevisionnel(alignement))
    return false;
  return Unite().Creer([&](void* a) {
    C& c = *static_cast<C*>(a);
    c.Niveau = niveau;
    c.ServicePrevisionnel = service;
    c.AlignementPrevisionnel = alignement;
  });
}

bool CreerCoursPrevisionnelDuService(std::uint32_t service, std::uint32_t alignement) {
  TServicePrevisionnel s{};
  if (!SP::Unite().CopierArticle(service, &s)) return false;
  if (s.Desactive || WinRelationServicesPrevisionnels::NombreDeServicesFils(service) != 0 ||
      s.DureeClasse + s.DureeDedoublee + s.DureeReduite == 0)
    return false;
  C tables{};
  CalculerTablesCoursPrevisionnel(s.DureeClasse, s.DureeReduite, s.DureeDedoublee, tables);
  const bool cree =
      alignement != 0
          ? CreerCoursPrevisionnel(
                NiveauDeLAlignement(alignement), 0, alignement)
          : CreerCoursPrevisionnel(NiveauDeLaClasse(s.Classe), service, 0);
  if (!cree) return false;
  ModifierTablesCoursPrevisionnelCourant(tables);
  return true;
}

void ModifierTablesCoursPrevisionnelCourant(const TCoursPrevisionnel& tables) {
  ModifierTableDureeCoursCoursPrevisionnelCourant(tables.TableDureeCours);
  ModifierTableNombreCoursCoursPrevisionnelCourant(tables.TableNombreCours);
  ModifierTablePeriodeCoursCoursPrevisionnelCourant(tables.TablePeriodeCours);
  ModifierTableGenreDureeCoursCoursPrevisionnelCourant(tables.TableGenreDureeCours);
}

void CreerCoursPrevisionnelsManquants() {
  std::vector<std::uint32_t> services;
  SP::Unite().Parcourir(SP::IndexPereClasseMatiere, [&] {
    services.push_back(SP::Unite().NumeroCourant());
    return false;
  });
  for (const std::uint32_t s : services)
    if (!AllerAuCoursPrevisionnelDuService(s)) CreerCoursPrevisionnelDuService(s, 0);
}

void ConstruireCours() {
  if (!Unite().Handle() || !SP::Unite().Handle()) return;
  TGardePosition garde(SP::Unite());
  std::vector<std::uint32_t> services;
  SP::Unite().Parcourir(SP::IndexPereClasseMatiere, [&] {
    services.push_back(SP::Unite().NumeroCourant());
    return false;
  });
  for (const std::uint32_t s : services) {
    const std::uint32_t sujet = SP::Unite().Vue()[s].AlignementMatierePrevisionnel;
    if (sujet == 0) {
      if (!AllerAuCoursPrevisionnel(s, 0)) CreerCoursPrevisionnelDuService(s, 0);
      continue;
    }
    const std::uint32_t alignement = WinAlignementMatierePrevisionnel::Unite().Valeur(
        sujet, &TAlignementMatierePrevisionnel::AlignementPrevisionnel);
    if (alignement != 0 && !AllerAuCoursPrevisionnel(0, alignement))
      CreerCoursPrevisionnelDuService(s, alignement);
  }
}

void RecalculerTablesCoursPrevisionnelCourant(std::uint32_t classe, std::uint32_t reduit,
                                              std::uint32_t dedouble) {
  if (!Unite().Handle() || Unite().NumeroCourant() == 0) return;
  CalculerTablesCoursPrevisionnel(classe, reduit, dedouble, Courant());
  Xi::Modifier(Unite().Handle());
}

void ViderTablesCoursPrevisionnelCourant() {
  if (!Unite().Handle() || Unite().NumeroCourant() == 0) return;
  CalculerTablesCoursPrevisionnel(0, 0, 0, Courant());
  Xi::Modifier(Unite().Handle());
}

std::uint32_t ChargeCoursPrevisionnelCourant() {
  if (!Unite().Handle() || Unite().NumeroCourant() == 0) return 0;
  const C& c = Courant();
  std::uint32_t charge = 0;
  for (std::size_t i = 0; i < PiecesUtilisees(c); ++i) {
    std::uint32_t piece = c.TableNombreCours[i] * c.TableDureeCours[i];
    if (c.TableGenreDureeCours[i] == 1) piece *= 2;
    if (c.TablePeriodeCours[i] == UneSemaineSurDeux) piece /= 2;
    charge += piece;
  }
  return charge;
}

bool AllerAuCoursPrevisionnel(std::uint32_t service, std::uint32_t alignement) {
  return Unite().AllerALaCle(IndexServiceAlignement, [&](C& c) {
    c.ServicePrevisionnel = service;
    c.AlignementPrevisionnel = alignement;
  });
}

bool AllerAuCoursPrevisionnelDuService(std::uint32_t service) {
  TServicePrevisionnel s{};
  if (!SP::Unite().CopierArticle(service, &s)) return false;
  if (s.AlignementMatierePrevisionnel != 0) {
    const std::uint32_t alignement = WinAlignementMatierePrevisionnel::Unite().Valeur(
        s.AlignementMatierePrevisionnel, &TAlignementMatierePrevisionnel::AlignementPrevisionnel);
    return alignement != 0 && AllerAuCoursPrevisionnel(0, alignement);
  }
  return AllerAuCoursPrevisionnel(service, 0);
}

bool AllerAuCoursPrevisionnelDuServiceCourant() {
  return AllerAuCoursPrevisionnelDuService(SP::Unite().NumeroCourant());
}

bool AllerAuCoursPrevisionnelDeLAlignementCourant() {
  return AllerAuCoursPrevisionnel(0, WinAlignementPrevisionnel::Unite().NumeroCourant());
}

void SupprimerCoursPrevisionnelDuServiceCourant() {
  if (AllerAuCoursPrevisionnelDuServiceCourant()) SupprimerCoursPrevisionnelCourant(false);
}

void SupprimerCoursPrevisionnelDeLAlignementCourant() {
  if (AllerAuCoursPrevisionnelDeLAlignementCourant()) SupprimerCoursPrevisionnelCourant(false);
}

bool ParcourirCoursPrevisionnelsDuNiveau(std::uint32_t niveau,
                                         const std::function<bool()>& action) {
  return Unite().ParcourirLaCle(
      IndexNiveau, [&](C& c) { c.Niveau = niveau; }, [&](const C& c) { return c.Niveau == niveau; },
      action);
}

bool ParcourirCoursPrevisionnelsDuService(std::uint32_t service,
                                          const std::function<bool()>& action) {
  return Unite().ParcourirLaCle(
      IndexServiceAlignement, [&](C& c) { c.ServicePrevisionnel = service; },
      [&](const C& c) { return c.ServicePrevisionnel == service; }, action);
}

bool ParcourirCoursPrevisionnelsDeLAlignement(std::uint32_t alignement,
                                              const std::function<bool()>& action) {
  return Unite().ParcourirLaCle(
      IndexAlignementService, [&](C& c) { c.AlignementPrevisionnel = alignement; },
      [&](const C& c) { return c.AlignementPrevisionnel == alignement; }, action);
}

bool MemesTablesCoursPrevisionnels(std::uint32_t service1, std::uint32_t service2) {
  C a{}, b{};
  {
    TGardePosition garde(Unite());
    if (AllerAuCoursPrevisionnelDuService(service1)) a = Courant();
    if (AllerAuCoursPrevisionnelDuService(service2)) b = Courant();
  }
  return a.TableDureeCours == b.TableDureeCours && a.TableNombreCours == b.TableNombreCours &&
         a.TablePeriodeCours == b.TablePeriodeCours &&
         a.TableGenreDureeCours == b.TableGenreDureeCours;
}

void SupprimerCoursPrevisionnelsEnDouble(bool& supprime) {
  std::vector<std::uint32_t> doubles;
  const TVueTable<C> vue = Unite().Vue();
  if (!vue.Handle()) return;
  for (auto c = vue.Curseur(IndexAlignementService); c.Suivant(), c.Valide();) {
    if (c->AlignementPrevisionnel == 0) continue;
    SP::ParcourirServicesPrevisionnelsDeLAlignement(c->AlignementPrevisionnel, [&] {
      const std::uint32_t s = SP::Unite().NumeroCourant();
      for (auto d = vue.Depuis(IndexServiceAlignement, [&](C& r) { r.ServicePrevisionnel = s; });
           d.Valide() && Appartient(*d, s, 0); d.Suivant())
        doubles.push_back(d.Numero());
      return false;
    });
  }
  for (const std::uint32_t n : doubles)
    if (Unite().Supprimer(n, false)) supprime = true;
}

std::uint32_t NiveauAttenduCoursPrevisionnelCourant() {
  if (!Unite().Handle() || Unite().NumeroCourant() == 0) return 0;
  const C& c = Courant();
  if (c.AlignementPrevisionnel != 0)
    return NiveauDeLAlignement(c.AlignementPrevisionnel);
  return NiveauDeLaClasse(SP::Unite().Valeur(c.ServicePrevisionnel, &TServicePrevisionnel::Classe));
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinCoursPrevisionnel
