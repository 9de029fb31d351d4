#include "model/resources/WinCalendrier.h"

#include <utility>

#include "framework/Crochets.h"
#include "framework/Garde.h"
#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/resources/WinClasse.h"
#include "store/NetBase.h"
#include "store/WinFusion.h"
#include "store/Xi.h"

namespace zem::WinCalendrier {

namespace {

const Traduction::TTexte Textes[] = {
    {"WinCalendrierTrimestriel", "Trimestriel"},
    {"WinCalendrierSemestriel", "Semestriel"},
    {"WinCalendrierPersonnalise", "Personnalisé"},
    {"WinFusionImpossible", "Fusion impossible"},
    {"WinFusionErreurCalendrier",
     "Les calendriers des deux bases ne correspondent pas : chaque calendrier de la base à "
     "fusionner doit exister dans la base ouverte sous le même nom et le même modèle."},
    {"WinFusionErreurDateCalendrier",
     "La base à fusionner a un calendrier et la base ouverte n'en a pas, mais leurs années "
     "scolaires diffèrent : le calendrier ne peut pas être repris."},
    {"WinFusionErreur2Calendriers",
     "La base à fusionner a deux calendriers et la base ouverte n'en a aucun."},
};

// The deletions of calendars under way.
int SuppressionsEnCours = 0;

// The calendars of the source must be those of the target (the merge's
// phase 0), or one side has none: the options say then whose calendars stay.
bool VerifierFusionCalendriers(TNetXi& source, TNetXi& cible, TContexteFusion& contexte) {
  if (contexte.ModeDemande == 3) return true;
  auto* donnees = static_cast<TDonneesFusion*>(contexte.Donnees);
  const auto fixerOptions = [&](std::uint8_t valeur) {
    if (donnees)
      donnees->Options =
          static_cast<std::uint8_t>((donnees->Options & ~WinFusion::MasqueOptions) | valeur);
  };
  const std::uint32_t d = Xi::NombreArticles(cible.Handle());
  const std::uint32_t s = Xi::NombreArticles(source.Handle());
  const char* erreur = nullptr;
  if (d == s) {
    if (d != 0) {
      TGarde<std::int32_t> visite(NetBase::BaseCourante, contexte.BaseCible);
      void* hs = source.Handle();
      TMethodeBooleenne manque = [&](void*) {
        const TCalendrier c = *static_cast<const TCalendrier*>(hs);
        return !AllerAuCalendrierDeLibelle(c.Libelle.vue(), c.ModeleCalendrier);
      };
      if (Xi::ParcourirMethode(hs, 0, nullptr, manque, {}, nullptr, true))
        erreur = "WinFusionErreurCalendrier";
    }
  } else if (d == 0 && s == 1) {
    if (WinFusion::Options(donnees) & WinFusion::AnneesDifferentes)
      erreur = "WinFusionErreurDateCalendrier";
    else
      fixerOptions(WinFusion::CalendrierRepris);
  } else if (d == 0) {
    erreur = "WinFusionErreur2Calendriers";
  } else if (s == 0) {
    fixerOptions(WinFusion::CalendriersGardes);
  } else {
    erreur = "WinFusionErreurCalendrier";
  }
  if (!erreur) return true;
  TUniteTable::Signaler(Traduction::Traduire(erreur), Traduction::Traduire("WinFusionImpossible"));
  return false;
}

TDescriptionTable Description() {
  TDescripteur<TCalendrier> t(NomTable, CodeTable, "Calendrier", "Calendrier", "le calendrier");
  t.Modificateur(ChampLibelle, &TCalendrier::Libelle).Modificateur(ChampRang, &TCalendrier::Rang);
  t.Disposition(TailleFichier)
      .Champ(&TCalendrier::Ident, 0)
      .Champ(&TCalendrier::Libelle, 4)
      .Champ(&TCalendrier::ModeleCalendrier, 30)
      .Zeros(31, 1)
      .Champ(&TCalendrier::Rang, 32);
  // Older files name a calendar by its place in their section.
  t.DispositionAncienFormat(TailleAvantVersion10, AvantVersion(10))
      .Champ(&TCalendrier::Libelle, 0)
      .Champ(&TCalendrier::ModeleCalendrier, 26)
      .Champ(&TCalendrier::Rang, 28);
  t.Index(IndexModeleEtLibelle, false)
      .Segment(&TCalendrier::ModeleCalendrier, Comparai::ComparaisonCaracteres)
      .Segment(&TCalendrier::Libelle, Comparai::ComparaisonString);
  t.Index(IndexRang, true).Segment(&TCalendrier::Rang, Comparai::ComparaisonCardinaux);
  t.Decrire(DecrireLibelle, "Libelle", &TCalendrier::Libelle)
      .DecrireTexte(DecrireModele, "ModeleCalendrier",
                    [](const TCalendrier& c) { return NomModeleCalendrier(c.ModeleCalendrier); })
      .Decrire(DecrireRang, "Rang", &TCalendrier::Rang);
  t.D.ChampsIdentification = {0, DecrireLibelle};
  t.D.ChampsLibelle = {DecrireLibelle};
  // A deletion leaves its classes without calendar, detaches the periods of
  // the calendar, removes its links (the links' own step) and leaves its
  // courses without calendar.
  // Then, as a teaching course has a calendar while the base has one, the
  // courses left without take the calendar that stays, if any; and they
  // keep weeks of whole periods of the periods left.
  t.Cascade([](std::uint32_t) { ++SuppressionsEnCours; })
      .Cascade("CLASSE.NumeroCalendrier")
      .Cascade("RELATIONALTERNANCEPERIODECALENDRIER.NumeroCalendrier")
      .Cascade("COURS.NumeroCalendrier")
      .Cascade([](std::uint32_t numero) {
        --SuppressionsEnCours;
        std::uint32_t reste = 0;
        for (const std::uint32_t c : CalendriersParRang())
          if (c != numero) {
            reste = c;
            break;
          }
        if (reste != 0) WinCours::DonnerCalendrierAuxCoursSansCalendrier(reste);
        RamenerCoursAuxPeriodes(reste);
      });
  // The check of the calendars runs in the merge's phase 0.
  t.D.ModesDeFusion = {0, 1, 3};
  t.D.FusionPhase0 = &VerifierFusionCalendriers;
  // A calendar is copied when the source's calendar is taken over (and in a
  // conversion), the target's of the same Rang standing for it when the
  // Rang is taken; otherwise the target's calendar of the same name and
  // model stands for it, and it is left out when there is none.
  t.D.PlacerPourFusion = [](std::uint32_t, const TContexteFusion& contexte) -> std::uint32_t {
    if (contexte.ModeDemande == 3 ||
        (WinFusion::Options(contexte.Donnees) & WinFusion::CalendrierRepris) != 0)
      return Unite().InsererOuRetrouver(IndexRang);
    return Unite().ChercherExact(IndexModeleEtLibelle) ? Unite().NumeroCourant() : 0;
  };
  // When the source's calendar is taken over, the target's classes that had
  // none take the calendar of Rang 1. (The teaching courses follow once
  // their table is built.)
  t.D.ApresFusion = [](TNetXi&, TNetXi&, TContexteFusion& contexte) {
    if (contexte.ModeDemande == 3 || contexte.ModeCourant == 0 ||
        !(WinFusion::Options(contexte.Donnees) & WinFusion::CalendrierRepris))
      return;
    TGarde<std::int32_t> cible(NetBase::BaseCourante, contexte.BaseCible);
    const std::uint32_t premier = NumeroCalendrierDeRang(1);
    WinClasse::ParcourirClassesDuCalendrier(0, [premier] {
      if (!WinClasse::EstClasseParDefaut()) WinClasse::ModifierCalendrierClasseCourante(premier);
      return false;
    });
    WinCours::DonnerCalendrierAuxCoursSansCalendrier(premier);
  };
  return std::move(t).Description();
}

}  // namespace

TTableDe<TCalendrier>& Unite() {
  static TTableDe<TCalendrier> unite(Description());
  return unite;
}

bool AllerAuCalendrierDeLibelle(std::string_view libelle, std::uint8_t modele) {
  TCalendrier* c = Unite().Tampon();
  if (!c) return false;
  c->Libelle = libelle;
  c->ModeleCalendrier = modele;
  return Unite().ChercherExact(IndexModeleEtLibelle);
}

bool AllerAuCalendrierDeRang(std::uint32_t rang) {
  TCalendrier* c = Unite().Tampon();
  if (!c) return false;
  c->Rang = rang;
  return Unite().ChercherExact(IndexRang);
}

bool ExisteCalendrierDeRang(std::uint32_t rang) { return NumeroCalendrierDeRang(rang) != 0; }

std::uint32_t NumeroCalendrierDeRang(std::uint32_t rang) {
  TGardePosition garde(Unite());
  return AllerAuCalendrierDeRang(rang) ? Unite().NumeroCourant() : 0;
}

std::vector<std::uint32_t> CalendriersParRang() {
  std::vector<std::uint32_t> calendriers;
  ParcourirCalendriers(IndexRang, [&] {
    calendriers.push_back(Unite().NumeroCourant());
    return false;
  });
  return calendriers;
}

std::uint32_t RangCalendrier(std::uint32_t numero) {
  return Unite().Valeur(numero, &TCalendrier::Rang);
}

bool EstCalendrierPersonnaliseCourant() {
  return Unite().NumeroCourant() != 0 &&
         Unite().ValeurCourante(&TCalendrier::ModeleCalendrier) == ModelePersonnalise;
}

bool EstCalendrierPersonnalise(std::uint32_t numero) {
  return Unite().AppliquerA(numero, &EstCalendrierPersonnaliseCourant);
}

namespace {

bool ExisteCalendrierDuModele(const char* cle, std::uint8_t modele) {
  TGardePosition garde(Unite());
  return AllerAuCalendrierDeLibelle(Traduction::Traduire(cle), modele);
}

}  // namespace

bool ExisteCalendrierTrimestriel() {
  return ExisteCalendrierDuModele("WinCalendrierTrimestriel", ModeleTrimestriel);
}

bool ExisteCalendrierSemestriel() {
  return ExisteCalendrierDuModele("WinCalendrierSemestriel", ModeleSemestriel);
}

std::string NomModeleCalendrier(std::uint8_t modele) {
  switch (modele) {
    case ModeleTrimestriel:
      return Traduction::Traduire("WinCalendrierTrimestriel");
    case ModeleSemestriel:
      return Traduction::Traduire("WinCalendrierSemestriel");
    case ModelePersonnalise:
      return Traduction::Traduire("WinCalendrierPersonnalise");
    default:
      return std::string();
  }
}

std::string NomModeleCalendrierCourant() {
  if (Unite().NumeroCourant() == 0) return std::string();
  return NomModeleCalendrier(Unite().ValeurCourante(&TCalendrier::ModeleCalendrier));
}

std::string NomModeleDuCalendrier(std::uint32_t numero) {
  std::string texte;
  Unite().AppliquerA(numero, [&] {
    texte = NomModeleCalendrierCourant();
    return true;
  });
  return texte;
}

bool CreerCalendrier(std::string_view libelle, std::uint8_t modele, std::uint32_t rang) {
  return Unite().Creer([&](void* a) {
    auto* c = static_cast<TCalendrier*>(a);
    c->Libelle = libelle;
    c->ModeleCalendrier = modele;
    c->Rang = rang;
  });
}

void RamenerCoursAuxPeriodes(std::uint32_t calendrier) {
  if (SuppressionsEnCours == 0)
    WinRelationAlternancePeriodeCalendrier::RamenerCoursAuxPeriodes(calendrier);
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  Unite().Reinitialiser();
  SuppressionsEnCours = 0;
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinCalendrier
