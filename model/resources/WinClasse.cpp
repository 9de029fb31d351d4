/*
 * Describes the table of classes to the generic table layer and offers the operations on it.
 * Description() gathers the setters, references, file layouts, indexes, texts, merge rules and
 * deletion cascade, and Unite() builds the one table object from it at first use. Nearly all
 * functions work on a shared position: the current class, read and written through
 * Unite().Tampon(), with number 0 when there is none, so a caller goes to a class first or lets
 * AppliquerA or DeLArticle do it. In walks, an action that answers true stops the walk and false
 * goes on. Initialiser must run before the texts and hooks are used.
 */
#include "model/resources/WinClasse.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "framework/ArrayOfCardinal.h"
#include "framework/Crochets.h"
#include "framework/Format.h"
#include "framework/Garde.h"
#include "framework/Traduction.h"
#include "framework/Version.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinOldSections.h"
#include "model/repartition/WinServiceRepartitionCours.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinRessource.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/Traces.h"
#include "store/WinFusion.h"
#include "store/Xi.h"

namespace zem::WinClasse {

namespace {

using C = TClasse;

// Both texts are joined into the one message of VerifierCalendriersAvantFusion; Initialiser
// registers them under these keys.
const Traduction::TTexte TextesClasse[] = {
    {"WinFusionImpossible", "Fusion impossible"},
    {"WinFusionErreurCalendrierClasse",
     "Une classe porte le même nom dans les deux bases mais n'y a pas le même calendrier."},
};

// The genres of the resource layer that a class and its parts are.
constexpr std::uint8_t GenreClasse = 2, GenrePartie = 3;

// The empty name is what marks the default class: CreerClasse("") makes it and
// AllerALaClasseDeNom("") finds it again.
bool EstParDefaut(const C& c) { return c.Nom.empty(); }

// "*" for no limit (8), else the number.
std::string TexteDemiJournees(std::int32_t n) { return n == 8 ? std::string("*") : IntToStr(n); }

std::uint32_t Defaut(std::string_view table) { return UniteTable::NumeroParDefautDe(table); }

// The calendar a merge imposes on every class it brings: the target's
// calendar chosen when the target keeps its calendars; none otherwise (the
// classes keep their own, each translated).
std::optional<std::uint32_t> CalendrierImpose(const TContexteFusion& contexte) {
  // Callers test whether a value is present, not what it is: a target calendar of 0 still counts
  // as imposed and takes the calendar away from the classes brought.
  if (!(WinFusion::Options(contexte.Donnees) & WinFusion::CalendriersGardes)) return std::nullopt;
  return static_cast<const TDonneesFusion*>(contexte.Donnees)->CalendrierCible;
}

// The class and its parts made current in turn (the class first), for the
// action given the genre; positions kept.
bool VisiterClasseEtParties(const std::function<bool(std::uint8_t genre)>& action) {
  // A true from the class itself ends the visit before any part is made current. An action that
  // must reach all the parts has to answer false each time.
  if (action(GenreClasse)) return true;
  return WinPartieDeClasse::ParcourirPartiesDeLaClasseCourante([&] { return action(GenrePartie); });
}

// The teaching courses of the current class and of its parts take the
// class's calendar (a child course's is its parent's).
// The class and its parts made current in turn, each visited in the resource
// layer's way by the action, given the data.
bool VisiterClasseEtPartiesAvec(void* donnees, bool (*action)(TInfosRessourceParcourue& infos)) {
  return VisiterClasseEtParties([&](std::uint8_t genre) {
    // The visit record is rebuilt for each article from the number current in the table of its
    // genre, so it follows the class, then each part. The data pointer is passed on untouched: the
    // action must cast it to the type its caller gave.
    const TGenreRessource g = GenreDe(genre);
    TInfosRessourceParcourue visite =
        WinRessource::InfosVisite(donnees, g, WinRessource::UniteRessource(g)->NumeroCourant());
    return action(visite);
  });
}

// The calendar is copied to a local and its address handed over, so the value stays the same for
// all visits whatever happens to the class buffer meanwhile. The buffer must already hold the new
// calendar when this is called.
void DonnerCalendrierAuxCoursDeLaClasseCourante() {
  std::uint32_t calendrier = Unite().Tampon()->Calendrier;
  VisiterClasseEtPartiesAvec(&calendrier,
                             &WinRessource::AppliquerCalendrierAuxCoursDeLaRessourceVisitee);
}

// The merge's calendar check: a class of the same name in both bases must
// have the calendar that stands for its own (none in both, or the copy of
// the source's calendar; a calendar without a copy is not compared).
bool VerifierCalendriersAvantFusion(TNetXi& source, TNetXi&, TContexteFusion& contexte) {
  // With an imposed calendar there is nothing to compare, since ConvertirPourFusion overwrites the
  // calendar of each class brought.
  if (contexte.ModeDemande == 3 || CalendrierImpose(contexte)) return true;
  void* hs = source.Handle();
  TUniteTable* calendriers = UniteTable::Trouver("CALENDRIER");
  if (!hs || !calendriers) return true;
  // Set before Unite().Handle() is read, so that the handle, the searches by name and the buffer
  // below are those of the target base. The source is reached only through its own handle hs.
  TGarde<std::int32_t> cible(NetBase::BaseCourante, contexte.BaseCible);
  if (!Unite().Handle()) return true;
  TGardePosition garde(Unite());
  bool accord = true;
  TMethodeBooleenne action = [&](void*) {
    // The source handle is read as a pointer to its current record, which moves on with the walk;
    // the reference is therefore taken anew at each step.
    const C& c = *static_cast<const C*>(hs);
    // A class the target lacks cannot disagree; false goes on to the next one.
    if (!AllerALaClasseDeNom(c.Nom.vue())) return false;
    const std::uint32_t calendrierCible = Unite().Tampon()->Calendrier;
    std::uint32_t calendrier = c.Calendrier;
    // Zero means no calendar and is not translated: it agrees only with zero. Otherwise the source
    // number is first turned into that of its copy: if 7 was copied as 12, a target class with 12
    // agrees and one with 9 does not. When the translation fails, accord keeps its true.
    if (calendrier == 0)
      accord = calendrierCible == 0;
    else if (WinTranslation::TraduireReference(calendrier, calendriers->Handle()))
      accord = calendrier == calendrierCible;
    // Stops at the first disagreement, so the user gets one message however many classes differ.
    return !accord;
  };
  Xi::ParcourirMethode(hs, 0, nullptr, action, {}, nullptr, true);
  if (accord) return true;
  TUniteTable::Signaler(Traduction::Traduire("WinFusionImpossible") + "\r\n" +
                        Traduction::Traduire("WinFusionErreurCalendrierClasse"));
  return false;
}

// Keeps the first place filled before the second and no named teacher in both. With default
// teacher 1 and places (5, 8), writing 6 gives (6, 8), while writing 8 or 1 gives (8, 1): the
// second moves up and its place becomes free.
void EcrireProfPrincipal(C& c, const std::uint32_t& professeur) {
  const std::uint32_t defaut = WinProfesseur::NumeroProfesseurParDefaut();
  if (professeur == defaut || professeur == c.ProfPrincipal2) {
    c.ProfPrincipal = c.ProfPrincipal2;
    c.ProfPrincipal2 = defaut;
  } else {
    c.ProfPrincipal = professeur;
  }
}

// A second teacher written while the first place is free goes to the first place: with default
// teacher 1, writing 6 turns (1, 1) into (6, 1), but (5, 1) into (5, 6).
void EcrireProfPrincipal2(C& c, const std::uint32_t& professeur) {
  if (c.ProfPrincipal == WinProfesseur::NumeroProfesseurParDefaut())
    c.ProfPrincipal = professeur;
  else
    c.ProfPrincipal2 = professeur;
}

void EcrireDivisionGEP(C& c, const std::uint32_t& division) {
  WinPartieDeClasse::DonnerDivisionGEP(division, c.DivisionGEP, c.NomDivisionGEP, c.Effectif);
}

// Nothing here may call Unite() directly: this runs while the static of Unite() is being
// initialized, and C++ leaves a re-entry undefined. The lambdas that use Unite() are only stored
// here.
TDescriptionTable Description() {
  TDescripteur<C> t(NomTable, CodeTable, "Classe", "Classe", "la classe");
  const TOptionsModificateur liste{.Liste = true};
  const TOptionsModificateur permis{.ModifiableParDefaut = true};
  t.Modificateur(ChampNom, &C::Nom)
      .Modificateur(ChampInfos, &C::Infos, liste)
      .Modificateur(ChampEffectif, &C::Effectif, liste)
      .Modificateur(ChampTravailEnDemiJournee, &C::TravailEnDemiJournee)
      .Modificateur<std::uint32_t>(ChampMaxHeuresParJour, &C::MaxHeuresParJour,
                                   [](C& c, const std::uint32_t& v) {
                                     c.MaxHeuresParJour = v;
                                     // A daily maximum of 0 sets no ceiling, so the half-day
                                     // maxima stay as they are.
                                     if (v == 0) return;
                                     // Lowering the day pulls the half-days down with it: with 10
                                     // for the day and 6 and 6 for the halves, writing 4 leaves 4,
                                     // 4, 4. Raising the day again does not bring the old halves
                                     // back.
                                     if (c.MaxHeuresMatin > v) c.MaxHeuresMatin = v;
                                     if (c.MaxHeuresApresMidi > v) c.MaxHeuresApresMidi = v;
                                   })
      .Modificateur<std::uint32_t>(
          ChampMaxHeuresMatin, &C::MaxHeuresMatin,
          [](C& c, const std::uint32_t& v) {
            // The other side of the same rule: a half-day above a non-zero daily maximum is cut
            // silently. With 8 for the day, writing 10 stores 8.
            c.MaxHeuresMatin = c.MaxHeuresParJour != 0 ? std::min(v, c.MaxHeuresParJour) : v;
          })
      .Modificateur<std::uint32_t>(
          ChampMaxHeuresApresMidi, &C::MaxHeuresApresMidi,
          [](C& c, const std::uint32_t& v) {
            c.MaxHeuresApresMidi = c.MaxHeuresParJour != 0 ? std::min(v, c.MaxHeuresParJour) : v;
          })
      .Modificateur(ChampMaxMatinsTravailles, &C::MaxMatinsTravailles)
      .Modificateur(ChampMaxApresMidisTravailles, &C::MaxApresMidisTravailles)
      .Modificateur(ChampCalendrier, &C::Calendrier,
                    {.ModifiableParDefaut = true,
                     .Liste = true,
                     .Effet =
                         [] {
                           // Effects of a new calendar on what depends on it: the class's
                           // availabilities first, then the courses, whose new calendar is read
                           // from the class buffer.
                           WinDisponibilite::ApresChangementCalendrierClasse();
                           DonnerCalendrierAuxCoursDeLaClasseCourante();
                         }})
      .Modificateur(ChampNiveau, &C::Niveau, permis)
      .Modificateur<std::uint32_t>(ChampProfPrincipal, &C::ProfPrincipal, &EcrireProfPrincipal,
                                   permis)
      .Modificateur<std::uint32_t>(ChampProfPrincipal2, &C::ProfPrincipal2, &EcrireProfPrincipal2,
                                   permis)
      .Modificateur<std::uint32_t>(
          ChampDivisionGEP, &C::DivisionGEP, &EcrireDivisionGEP,
          {.ModifiableParDefaut = true,
           .Effet =
               [] { WinGroupe::ActualiserContratsGroupesDeLaClasse(Unite().NumeroCourant()); }})
      .Modificateur(ChampNomDivisionGEP, &C::NomDivisionGEP)
      .Modificateur(ChampEtablissement, &C::Etablissement,
                    {.ModifiableParDefaut = true, .Liste = true});

  // The references, in the order of the checks. A deleted calendar, level or
  // GEP division leaves the class none; a deleted teacher leaves its place
  // of principal teacher to the other one, or to the default teacher; a
  // deleted establishment gives the main one.
  t.Reference(&C::Calendrier, "NumeroCalendrier", "CALENDRIER",
              {.PeutEtreVide = true,
               .Champ = ChampCalendrier,
               .Suppression = TSuppression::Vider,
               .ChampsDescription = {3},
               .SansCopieSelon = [](const TContexteFusion& contexte) {
                 // A calendar without a copy matters only when the classes keep their own. When
                 // one is imposed the reference may be emptied, because ConvertirPourFusion
                 // supplies the value; otherwise the copy is refused.
                 return CalendrierImpose(contexte) ? TCopieAbsente::Vider : TCopieAbsente::Refuser;
               }});
  t.Reference(&C::Niveau, "NumeroNiveau", "NIVEAU",
              {.PeutEtreVide = true,
               .Champ = ChampNiveau,
               .Suppression = TSuppression::Vider,
               .Utilisation = 5});
  t.Reference(&C::ProfPrincipal, "NumeroProfPrincipal", "PROFESSEUR",
              {.Champ = ChampProfPrincipal,
               .Suppression = TSuppression::RetablirParDefaut,
               .Utilisation = 4,
               .ChampsDescription = {WinProfesseur::DecrireNom}});
  t.Reference(&C::ProfPrincipal2, "NumeroProfPrincipal2", "PROFESSEUR",
              {.Champ = ChampProfPrincipal2,
               .Suppression = TSuppression::RetablirParDefaut,
               .Utilisation = 4,
               .ChampsDescription = {WinProfesseur::DecrireNom}});
  t.Reference(&C::DivisionGEP, "NumeroDivisionGEP", "DIVISIONGEP",
              {.PeutEtreVide = true,
               .Champ = ChampDivisionGEP,
               .Suppression = TSuppression::Vider,
               .ChampsDescription = {3},
               .SansCopieSelon = [](const TContexteFusion& contexte) {
                 // In mode 3 a division without a copy refuses the class; in the other modes the
                 // class is copied without its division.
                 return contexte.ModeDemande == 3 ? TCopieAbsente::Refuser : TCopieAbsente::Vider;
               }});
  t.Reference(&C::Etablissement, "NumeroEtablissement", "ETABLISSEMENT",
              {.Champ = ChampEtablissement, .Suppression = TSuppression::RetablirParDefaut});

  // The offsets common to both layouts; called after each Disposition, it fills the layout just
  // opened. The runs of zeros bring the next field to a multiple of four: Infos takes 21 to 61,
  // two zeros follow, and Effectif starts at 64. Changing an offset here changes how existing
  // files are read in both layouts.
  const auto champsCourants = [&t] {
    t.Champ(&C::Ident, 0)
        .Champ(&C::Nom, 4)
        .Champ(&C::Infos, 21)
        .Zeros(62, 2)
        .Champ(&C::Effectif, 64)
        .Champ(&C::TravailEnDemiJournee, 68)
        .Zeros(69, 3)
        .Champ(&C::MaxHeuresParJour, 72)
        .Champ(&C::MaxHeuresMatin, 76)
        .Champ(&C::MaxHeuresApresMidi, 80)
        .Champ(&C::MaxMatinsTravailles, 84)
        .Champ(&C::MaxApresMidisTravailles, 88)
        .Champ(&C::Calendrier, 92)
        .Champ(&C::Niveau, 96)
        .Champ(&C::ProfPrincipal, 100)
        .Champ(&C::ProfPrincipal2, 104)
        .Champ(&C::DivisionGEP, 108)
        .Champ(&C::NomDivisionGEP, 112)
        .Zeros(129, 3);
  };
  t.Disposition(TailleFichier);
  champsCourants();
  // The one field that the current layout adds, placed right after the three closing zeros (129 +
  // 3 = 132).
  t.Champ(&C::Etablissement, 132);
  // Files before version 11 name no establishment: the main one.
  t.Disposition(TailleAvantVersion11, AvantVersion(11));
  champsCourants();
  // The old layout gives Etablissement no bytes, so it is filled once the other fields are
  // decoded. The default establishment is looked up at that moment, not when the description is
  // built.
  t.ApresDecodage([](const std::uint8_t*, C& c) {
    c.Etablissement = Defaut("ETABLISSEMENT");
    return true;
  });

  // Serves the searches by name and the walks that must give the classes in name order.
  t.Index(IndexNom, true).Segment(&C::Nom, Comparai::ComparaisonString);
  // The extraction flag sorts first, and the name orders the classes within each of the two
  // groups.
  t.Index(IndexExtraites, false)
      .Segment(&C::EstExtraite, Comparai::ComparaisonBooleensInverses)
      .Segment(&C::Nom, Comparai::ComparaisonString);
  t.Index(IndexDivisionGEP, false).Segment(&C::DivisionGEP, Comparai::ComparaisonCardinaux);

  // The member pointer is captured by copy in the inner lambda: the formatter returned is kept in
  // the description and outlives both this lambda and its argument.
  const auto places = [](std::uint32_t C::*champ) {
    return [champ](const C& c) { return TexteDureeClasse(c.*champ); };
  };
  const auto demiJournees = [](std::int32_t C::*champ) {
    return [champ](const C& c) { return TexteDemiJournees(c.*champ); };
  };
  t.Decrire(DecrireNom, "Nom", &C::Nom)
      .Decrire(DecrireInfos, "Infos", &C::Infos)
      .DecrireTexte(DecrireEffectif, "Effectif",
                    [](const C& c) { return WinPartieDeClasse::TexteEffectif(c.Effectif); })
      .DecrireTexte(6, "MaxHeuresParJour", places(&C::MaxHeuresParJour))
      .DecrireTexte(7, "MaxHeuresMatin", places(&C::MaxHeuresMatin))
      .DecrireTexte(8, "MaxHeuresApresMidi", places(&C::MaxHeuresApresMidi))
      .DecrireTexte(9, "MaxMatinsTravailles", demiJournees(&C::MaxMatinsTravailles))
      .DecrireTexte(10, "MaxApresMidisTravailles", demiJournees(&C::MaxApresMidisTravailles))
      .Decrire(DecrireCalendrier, "Calendrier", &C::Calendrier)
      .Decrire(DecrireNiveau, "Niveau", &C::Niveau)
      .Decrire(DecrireProfPrincipal, "ProfPrincipal", &C::ProfPrincipal)
      .Decrire(DecrireProfPrincipal2, "ProfPrincipal2", &C::ProfPrincipal2)
      .Decrire(DecrireDivisionGEP, "DivisionGEP", &C::DivisionGEP)
      .Decrire(DecrireNomDivisionGEP, "NomDivisionGEP", &C::NomDivisionGEP)
      .Decrire(DecrireOccupationPonderee, "OccupationPonderee", &C::OccupationPonderee,
               TGenreAffichage::Duree)
      .Decrire(DecrireEstExtraite, "EstExtraite", &C::EstExtraite, TGenreAffichage::VraiFaux)
      .DecrireTexte(DecrireEtablissement, "Etablissement", [](const C& c) {
        return UniteTable::LibelleDans("ETABLISSEMENT", c.Etablissement);
      });
  t.D.ChampsIdentification = {DecrireNom};
  t.D.ChampsLibelle = {DecrireNom};
  // A byte offset, because the table layer handles records as untyped memory; it follows the field
  // if TClasse is rearranged.
  t.D.ChampExtraction = offsetof(C, EstExtraite);
  t.D.ModesDeFusion = {0, 1, 3};

  // Sets the values of a new record for which zero would be wrong. Both principal places get the
  // default teacher, which the setters read as free, and 8 half-days is the value shown as "*", no
  // limit. The default teacher and establishment must be known by then.
  t.D.Initialiser = [](void* a) {
    C& c = *static_cast<C*>(a);
    c.ProfPrincipal = WinProfesseur::NumeroProfesseurParDefaut();
    c.ProfPrincipal2 = c.ProfPrincipal;
    c.MaxMatinsTravailles = 8;
    c.MaxApresMidisTravailles = 8;
    c.Etablissement = Defaut("ETABLISSEMENT");
  };
  t.D.CreerParDefaut = [] { CreerClasse(""); };
  t.D.EstParDefaut = [](const void* a) { return EstParDefaut(*static_cast<const C*>(a)); };
  t.D.AllerAuParDefaut = [] { return AllerALaClasseDeNom(""); };
  t.D.ParDefautSelonSesArticles = true;
  // After a base is read, the default class when it lacks it. A new base,
  // read from an empty file, gets it from the reset of its tables that
  // follows, once the default teacher it names exists.
  t.D.ApresLecture = [](TNetXi&) {
    if (!NetBases::CreationNouvelleBase) CreerClasseParDefaut();
    return true;
  };
  t.EnregistrementParDefaut("la Classe par défaut", {}, [] { return CreerClasse(""); });
  t.D.Utilisations = {
      {BitPartitionUtilisee,
       [] {
         // Counts only parts that belong to a partition, whereas the next entry counts any used
         // part: a class that answers true here also answers true there, but not the reverse. Each
         // walk stops at the first part found.
         return WinPartieDeClasse::ParcourirPartiesDeLaClasseCourante([] {
           return WinPartieDeClasse::PartitionPartieDeClasseCourante() != 0 &&
                  WinPartieDeClasse::EstUtiliseePartieDeClasseCourante();
         });
       }},
      {BitPartieUtilisee,
       [] {
         return WinPartieDeClasse::ParcourirPartiesDeLaClasseCourante(
             &WinPartieDeClasse::EstUtiliseePartieDeClasseCourante);
       }},
  };
  // The three maxima are converted together, from the units of the source base to those of the
  // target. They pass through signed locals, which receive the results, because the fields
  // themselves are unsigned.
  t.D.ConvertirPourFusion = [](void* a, const TContexteFusion& contexte) {
    C& c = *static_cast<C*>(a);
    auto jour = static_cast<std::int32_t>(c.MaxHeuresParJour);
    auto matin = static_cast<std::int32_t>(c.MaxHeuresMatin);
    auto apresMidi = static_cast<std::int32_t>(c.MaxHeuresApresMidi);
    WinProfesseur::ConvertirMaxHeures(jour, matin, apresMidi, contexte.BaseSource,
                                      contexte.BaseCible);
    c.MaxHeuresParJour = static_cast<std::uint32_t>(jour);
    c.MaxHeuresMatin = static_cast<std::uint32_t>(matin);
    c.MaxHeuresApresMidi = static_cast<std::uint32_t>(apresMidi);
    // Tests presence, so an imposed 0 is written too and leaves the class without a calendar.
    if (const std::optional<std::uint32_t> impose = CalendrierImpose(contexte))
      c.Calendrier = *impose;
  };
  t.D.FusionPhase0 = &VerifierCalendriersAvantFusion;
  // The deletion of a class, in its order: its subject-pair rules, its
  // partitions (with their parts), its remaining parts, its relaxed
  // subjects, its subjects and formations, its memberships of groups, its
  // students and their council records, its precisions; then it leaves its
  // teaching courses as the course screens take it off, before its service
  // links, its councils and its links left go; then its forecast services,
  // meetings and meeting sessions, availabilities, room-group priorities,
  // the violations that name it and its links to forecast structures.
  t.Cascade("CONTRAINTEMATIERECLASSE.NumeroClasse")
      .Cascade("PARTITION.NumeroClasse")
      .Cascade("PARTIEDECLASSE.NumeroClasse")
      .Cascade("RELATIONASSOUPLISSEMENTMATIERERESSOURCE.NumeroRessource")
      .Cascade("RELATIONCLASSEMATIERE.NumeroClasse")
      .Cascade("RELATIONCLASSEMEF.NumeroClasse")
      .Cascade("RELATIONGROUPECOMPOSANTE.ComposanteClasse")
      .Cascade("RELATIONRESSOURCEELEVE.RessourceClasse")
      .Cascade("ELEVECONSEIL.NumeroClasse")
      .Cascade("PRECISION.NumeroRessource")
      .Cascade([](std::uint32_t classe) {
        WinServiceRepartition::RetirerRessourceDeSesCours(WinRelationCoursRessource::Classe, classe);
      })
      .Cascade("RELATIONSERVICEREPARTCLASSE.NumeroClasse")
      .Cascade([](std::uint32_t classe) {
        // The hook is filled by the class council module; without it this step does nothing and
        // the cascade goes on.
        if (Services.SupprimerConseilsDeClasse) Services.SupprimerConseilsDeClasse(classe);
      })
      .Cascade("RELATIONCOURSRESSOURCE.NumeroRessource")
      .Cascade("SERVICEPREVISIONNEL.NumeroClasse")
      .Cascade("RENCONTRE.NumeroClasse")
      .Cascade("RELATIONCLASSESESSIONRENCONTRE.NumeroClasse")
      .Cascade("DISPONIBILITE.NumeroArticle")
      .Cascade("PRIORITERESSOURCEGROUPEDESALLES.NumeroRessource")
      .Cascade("VIOLATION.NumeroRessource")
      .Cascade("RELATIONDISCIPLINESTRUCTUREPRV.NumeroClasse");
  // The descriptor is given up here: neither t nor champsCourants, which refers to it, may be used
  // afterwards.
  return std::move(t).Description();
}

// A walk of the classes whose field holds a value (record order).
bool ParcourirSelon(std::uint32_t C::*champ, std::uint32_t valeur,
                    const std::function<bool()>& action, std::uint32_t index = 0) {
  // The condition is tested on the buffer of each record the walk reaches. The field and value are
  // captured by copy, and the default index 0 gives record order; callers who need names in order
  // pass IndexNom.
  return Unite().Parcourir(index, action, [=] { return Unite().Tampon()->*champ == valeur; });
}

}  // namespace

// Built at the first call and kept until the program ends, so the reference may be held; Finaliser
// frees the stocks, not this object.
TTableDe<TClasse>& Unite() {
  static TTableDe<TClasse> unite(Description());
  return unite;
}

// Changes the level and, if asked, carries the change to the groups made of the class or its
// parts. False means no current class or an unknown level; a level equal to the present one
// answers true without writing or calling the hook.
bool ModifierNiveauClasseCourante(std::uint32_t niveau, bool deplacerGroupes) {
  C* c = Unite().Tampon();
  if (!c || Unite().NumeroCourant() == 0) return false;
  // Zero takes the level away and is accepted without looking in the level table.
  if (niveau != 0 && !UniteTable::ExisteDans("NIVEAU", niveau)) return false;
  // Kept before the write: the groups are updated afterwards and need both levels, for example 3
  // and 5 when the class goes from 3 to 5.
  const std::uint32_t ancien = c->Niveau;
  if (ancien == niveau) return true;
  return Unite().ModifierCourant(
      ChampNiveau, {}, [&](void* a) { static_cast<C*>(a)->Niveau = niveau; },
      [&] {
        // Runs after the level is stored. The false lets the visit go through the class and all
        // its parts, and the genre tells the group layer which of the two is current. The hook
        // comes last, once the groups have followed.
        if (deplacerGroupes)
          VisiterClasseEtParties([&](std::uint8_t genre) {
            WinGroupe::ReporterNiveauSurGroupesDeLaComposanteCourante(genre, ancien, niveau);
            return false;
          });
        if (Services.ApresChangementNiveau) Services.ApresChangementNiveau();
      });
}

bool ModifierNiveauClasse(std::uint32_t numero, std::uint32_t niveau, bool deplacerGroupes) {
  return Unite().AppliquerA(numero,
                            [&] { return ModifierNiveauClasseCourante(niveau, deplacerGroupes); });
}

// Creates a class and leaves it current, which the steps after the creation rely on. The result
// tells only whether the record was created, not how those steps went.
bool CreerClasse(std::string_view nom) {
  const bool ok = Unite().Creer([&](void* a) {
    C& c = *static_cast<C*>(a);
    // The name goes in first because the level may be deduced from it, and from the text as stored
    // in the field. A level already set is kept, and without the hook it stays 0.
    c.Nom = nom;
    if (c.Niveau == 0 && WinGroupe::Services.NiveauDuNom)
      c.Niveau = WinGroupe::Services.NiveauDuNom(c.Nom.vue());
  });
  // The default class is left out: it is itself the model whose availabilities the others start
  // from.
  if (ok && !EstClasseParDefaut()) {
    // It starts with the default class's availabilities and takes the whole
    // school's rules.
    WinDisponibilite::ApresCreationClasse();
    WinContrainteMatiereClasse::AppliquerContraintesGeneralesALaClasse(Unite().NumeroCourant());
  }
  return ok;
}

// Empties the table down to a fresh default class. The inner block ends the running command before
// that class is created.
bool SupprimerToutesLesClasses() {
  {
    WinTraitement::TCommandeEnCours commande(Unite().Code(3, 2));
    ParcourirClasses(0, [] {
      // The answer of each deletion is ignored; a class that could not be deleted shows in the
      // final count, which must be exactly 1.
      SupprimerClasseCourante(false);
      return false;
    });
  }
  CreerClasseParDefaut();
  return AllerALaClasseParDefaut() && NombreDeClasses() == 1;
}

bool AllerALaClasseDeNom(std::string_view nom) {
  return Unite().AllerALaCle(IndexNom, &C::Nom, nom);
}

bool AllerALaClasseDeDivisionGEP(std::uint32_t divisionGEP) {
  return Unite().AllerALaCle(IndexDivisionGEP, &C::DivisionGEP, divisionGEP);
}

bool ExisteClasseDeNomDivisionGEP(std::string_view nom) {
  // Gives the searched text the same 16-character limit as the stored names, so that a longer name
  // is compared on the part a record can hold.
  const ShortString<16> cherche(nom);
  // No index covers this field, so the records are read in turn up to the first match. The
  // comparison is exact, upper and lower case included.
  return Unite().Parcourir(
      0, [] { return true; },
      [&] { return Unite().Tampon()->NomDivisionGEP.vue() == cherche.vue(); });
}

// A calendar of 0 walks the classes that have none.
bool ParcourirClassesDuCalendrier(std::uint32_t calendrier, const std::function<bool()>& action) {
  return ParcourirSelon(&C::Calendrier, calendrier, action);
}

bool ParcourirClassesDuCalendrierCourant(const std::function<bool()>& action) {
  TUniteTable* calendriers = UniteTable::Trouver("CALENDRIER");
  // When the calendar table is not there the answer is false, as for a walk that nothing stopped;
  // the level and GEP division versions below do the same.
  return calendriers && ParcourirClassesDuCalendrier(calendriers->NumeroCourant(), action);
}

bool ParcourirClassesDuNiveau(std::uint32_t niveau, std::uint32_t index,
                              const std::function<bool()>& action) {
  return ParcourirSelon(&C::Niveau, niveau, action, index);
}

bool ParcourirClassesDuNiveauCourant(const std::function<bool()>& action) {
  TUniteTable* niveaux = UniteTable::Trouver("NIVEAU");
  return niveaux && ParcourirClassesDuNiveau(niveaux->NumeroCourant(), 0, action);
}

std::uint32_t NombreDeClassesDuNiveau(std::uint32_t niveau) {
  std::uint32_t n = 0;
  ParcourirClassesDuNiveau(niveau, 0, [&] {
    ++n;
    return false;
  });
  return n;
}

// Adds the numbers in name order after those the list already holds. Only a null list gives false:
// a level without classes gives true and adds nothing.
bool ClassesDuNiveau(std::uint32_t niveau, TArrayOfCardinal* classes) {
  if (!classes) return false;
  ParcourirClassesDuNiveau(niveau, IndexNom, [&] {
    classes->Ajouter(Unite().NumeroCourant());
    return false;
  });
  return true;
}

bool ParcourirClassesDuProfPrincipal(std::uint32_t professeur,
                                     const std::function<bool()>& action) {
  return ParcourirSelon(&C::ProfPrincipal, professeur, action);
}

bool ParcourirClassesDuProfPrincipal2(std::uint32_t professeur,
                                      const std::function<bool()>& action) {
  return ParcourirSelon(&C::ProfPrincipal2, professeur, action);
}

bool ParcourirClassesDuProfPrincipalCourant(const std::function<bool()>& action) {
  return ParcourirClassesDuProfPrincipal(WinProfesseur::Unite().NumeroCourant(), action);
}

bool ParcourirClassesDuProfPrincipal2Courant(const std::function<bool()>& action) {
  return ParcourirClassesDuProfPrincipal2(WinProfesseur::Unite().NumeroCourant(), action);
}

// Looks at both places, in name order, and visits a class once even if both match. Given the
// default teacher, it finds the classes with at least one free place.
bool ParcourirClassesDuProfesseurPrincipal(std::uint32_t professeur,
                                           const std::function<bool()>& action) {
  return Unite().Parcourir(IndexNom, action, [=] {
    const C& c = *Unite().Tampon();
    return c.ProfPrincipal == professeur || c.ProfPrincipal2 == professeur;
  });
}

bool ParcourirClassesDuProfesseurPrincipalCourant(const std::function<bool()>& action) {
  return ParcourirClassesDuProfesseurPrincipal(WinProfesseur::Unite().NumeroCourant(), action);
}

bool ParcourirClassesDeLaDivisionGEP(std::uint32_t divisionGEP,
                                     const std::function<bool()>& action) {
  return ParcourirSelon(&C::DivisionGEP, divisionGEP, action);
}

bool ParcourirClassesDeLaDivisionGEPCourante(const std::function<bool()>& action) {
  TUniteTable* divisions = UniteTable::Trouver("DIVISIONGEP");
  return divisions && ParcourirClassesDeLaDivisionGEP(divisions->NumeroCourant(), action);
}

bool AjouterClasseCourante(TListeNumeros& liste) { return Unite().AjouterCourantALaListe(liste); }

bool AjouterRangClasseCourante(TListeNumeros& liste) {
  return Unite().AjouterRangCourantALaListe(liste, IndexNom);
}

// Always answers false, so it can serve as the action of a walk and gather the teachers of all the
// classes visited in one list.
bool AjouterProfsPrincipauxClasseCourante(TListeNumeros& liste) {
  if (Unite().NumeroCourant() == 0) return false;
  const C& c = *Unite().Tampon();
  const std::uint32_t defaut = WinProfesseur::NumeroProfesseurParDefaut();
  // An empty first place is enough to stop: the setters fill it before the second, so there is no
  // second teacher to add.
  if (c.ProfPrincipal == defaut) return false;
  Traces::InsererTrie(c.ProfPrincipal, liste);
  if (c.ProfPrincipal2 != defaut) Traces::InsererTrie(c.ProfPrincipal2, liste);
  return false;
}

// The list counts from 1, Nombre included. All the classes and their parts add to the same result
// list, whose address is the data of the visits.
void AjouterClassesDesCoursDesClasses(const TListeNumeros& classes, TListeNumeros& resultat) {
  for (std::uint32_t i = 1; i <= classes.Nombre; ++i)
    Unite().AppliquerA(classes.Valeur(i), [&] {
      VisiterClasseEtPartiesAvec(&resultat,
                                 &WinRessource::AjouterClassesDesCoursDeLaRessourceVisitee);
      return true;
    });
}

// The answer comes back through touchee, not through AppliquerA, so it stays false if the class
// cannot be reached. The visit ends at the first resource, class or part, that answers true.
bool ClasseToucheeParCalendrier(std::uint32_t classe, std::uint32_t calendrier) {
  bool touchee = false;
  Unite().AppliquerA(classe, [&] {
    touchee = VisiterClasseEtPartiesAvec(&calendrier,
                                         &WinRessource::RessourceVisiteeAvecCoursHorsCalendrier);
    return true;
  });
  return touchee;
}

// Compared with the default number of the level table rather than with a fixed 0.
bool ClasseCouranteAUnNiveau() {
  return Unite().NumeroCourant() != 0 && Unite().Tampon()->Niveau != Defaut("NIVEAU");
}

bool ClasseAUnNiveau(std::uint32_t numero) {
  return Unite().DeLArticle(numero, &ClasseCouranteAUnNiveau);
}

bool EstProfPrincipalDeLaClasse(std::uint32_t classe, std::uint32_t professeur) {
  return Unite().DeLArticle(classe, [&] {
    const C& c = *Unite().Tampon();
    return c.ProfPrincipal == professeur || c.ProfPrincipal2 == professeur;
  });
}

std::uint32_t NumeroNiveauClasse(std::uint32_t numero) {
  return Unite().Valeur(numero, &C::Niveau);
}

// The action of a walk: the caller sets the starting value and the false keeps the walk going.
// From 4, a class of level 7 gives 7 and one of level 2 changes nothing. It compares level
// numbers, not names or ranks.
bool PlusGrandNiveauDeClasse(std::uint32_t& niveau) {
  if (Unite().NumeroCourant() != 0) niveau = std::max(niveau, Unite().Tampon()->Niveau);
  return false;
}

// Also a walk action that never stops it. The default class keeps its calendar, and the change
// goes through the normal modification rather than a direct write to the buffer.
bool RemplacerCalendrierClasseVisitee(std::uint32_t ancien, std::uint32_t nouveau) {
  if (Unite().NumeroCourant() != 0 && !EstClasseParDefaut() &&
      Unite().Tampon()->Calendrier == ancien)
    ModifierCalendrierClasseCourante(nouveau);
  return false;
}

// ---- Texts

std::string TexteEffectifClasseCourante() {
  return Unite().NumeroCourant() ? WinPartieDeClasse::TexteEffectif(EffectifClasseCourante())
                                 : std::string();
}

std::string TexteDureeClasse(std::uint32_t places) {
  return WinProfesseur::TexteNombreDePlaces(static_cast<std::int32_t>(places));
}

namespace {

// The shared guard of the texts below: with no current class the text is empty and the buffer is
// not read.
std::string TexteCourant(const std::function<std::string(const C&)>& texte) {
  return Unite().NumeroCourant() ? texte(*Unite().Tampon()) : std::string();
}

std::string LibelleProfesseur(std::uint32_t professeur) {
  return WinProfesseur::LibelleProfesseur(professeur, 5);
}

}  // namespace

std::string TexteMaxHeuresParJourClasseCourante() {
  return TexteCourant([](const C& c) { return TexteDureeClasse(c.MaxHeuresParJour); });
}

std::string TexteMaxHeuresMatinClasseCourante() {
  return TexteCourant([](const C& c) { return TexteDureeClasse(c.MaxHeuresMatin); });
}

std::string TexteMaxHeuresApresMidiClasseCourante() {
  return TexteCourant([](const C& c) { return TexteDureeClasse(c.MaxHeuresApresMidi); });
}

// Joins day, morning and afternoon with dashes. The dashes are added even without a current class,
// which gives "--".
std::string TexteMaxHeuresClasseCourante() {
  return TexteMaxHeuresParJourClasseCourante() + "-" + TexteMaxHeuresMatinClasseCourante() + "-" +
         TexteMaxHeuresApresMidiClasseCourante();
}

std::string TexteMaxMatinsTravaillesClasseCourante() {
  return TexteCourant([](const C& c) { return TexteDemiJournees(c.MaxMatinsTravailles); });
}

std::string TexteMaxApresMidisTravaillesClasseCourante() {
  return TexteCourant([](const C& c) { return TexteDemiJournees(c.MaxApresMidisTravailles); });
}

// With at most 8 mornings and 3 afternoons this gives "*-3".
std::string TexteMaxDemiJourneesClasseCourante() {
  return TexteMaxMatinsTravaillesClasseCourante() + "-" +
         TexteMaxApresMidisTravaillesClasseCourante();
}

std::string LibelleCalendrierClasseCourante() {
  return Unite().TexteCourant(&C::Calendrier, TGenreAffichage::LibelleReference);
}

std::string NiveauClasseCourante() {
  return Unite().TexteCourant(&C::Niveau, TGenreAffichage::LibelleReference);
}

std::string NiveauClasse(std::uint32_t numero) {
  return Unite().DeLArticle(numero, &NiveauClasseCourante);
}

std::string ProfPrincipalClasseCourante() {
  return TexteCourant([](const C& c) { return LibelleProfesseur(c.ProfPrincipal); });
}

std::string ProfPrincipalClasse(std::uint32_t numero) {
  return LibelleProfesseur(Unite().Valeur(numero, &C::ProfPrincipal));
}

std::string ProfPrincipal2ClasseCourante() {
  return TexteCourant([](const C& c) { return LibelleProfesseur(c.ProfPrincipal2); });
}

std::string ProfPrincipal2Classe(std::uint32_t numero) {
  return LibelleProfesseur(Unite().Valeur(numero, &C::ProfPrincipal2));
}

// The separator appears only when there is a second teacher: with ", " the labels A and B give "A,
// B", and A alone gives "A".
std::string ProfsPrincipauxClasseCourante(std::string_view separateur) {
  const std::string premier = ProfPrincipalClasseCourante();
  const std::string second = ProfPrincipal2ClasseCourante();
  if (second.empty()) return premier;
  return premier + std::string(separateur) + second;
}

// Counts the labels that are not empty, so a place whose teacher has an empty label does not
// count.
int NombreDeProfsPrincipauxClasseCourante() {
  return (ProfPrincipalClasseCourante().empty() ? 0 : 1) +
         (ProfPrincipal2ClasseCourante().empty() ? 0 : 1);
}

std::string TexteOccupationPondereeClasseCourante() {
  return Unite().TexteCourant(&C::OccupationPonderee, TGenreAffichage::Duree);
}

std::string EtablissementClasseCourante() {
  return Unite().TexteCourant(&C::Etablissement, TGenreAffichage::LibelleReference);
}

// Writes straight into the buffer, past the setters and their effects: no course, group or
// availability is touched. The walk is in record order, which does not depend on the fields
// changed here.
void CorrigerReferencesClasses() {
  ParcourirClasses(0, [] {
    C& c = *Unite().Tampon();
    c.Calendrier = UniteTable::CopieDans("CALENDRIER", c.Calendrier, 0);
    c.Niveau = UniteTable::CopieDans("NIVEAU", c.Niveau, 0);
    c.DivisionGEP = UniteTable::CopieDans("DIVISIONGEP", c.DivisionGEP, 0);
    // Stores the record; without it the corrected numbers would remain in the buffer only.
    Xi::Modifier(Unite().Handle());
    return false;
  });
}

namespace {

// Only this hook has a default here. The others keep their initial state in TServices, so they are
// tested before each call.
TServices ServicesParDefaut() {
  TServices s;
  s.ClasseDeRessourceAncienne = &WinOldSections::ClasseDeRessourceAncienne;
  return s;
}

}  // namespace

// Services is reset to its defaults at the end, which drops any hook set earlier: the modules that
// supply hooks must install them after this call.
void Initialiser() {
  Crochets::Declarer("WinClasse::Services", "zem_model", Services,
                     {
                         ZEM_CROCHET(TServices, ApresChangementNiveau, "WinServicePrev"),
                         ZEM_CROCHET_PAR_DEFAUT(TServices, ClasseDeRessourceAncienne),
                         ZEM_CROCHET(TServices, SupprimerConseilsDeClasse, "WinConseilDeClasse"),
                     },
                     &ServicesParDefaut);
  Traduction::AjouterTextes(TextesClasse);
  Unite().Reinitialiser();
  Services = ServicesParDefaut();
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinClasse
