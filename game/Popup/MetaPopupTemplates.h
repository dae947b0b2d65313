#pragma once
// Registration of the home screen's meta windows (pass, achievements, workshop, stamina, free
// rewards, daily reward, wheel, settings and language, rating and report, the two banners) and of
// the named actions their buttons call. Once per process, before the first scene is built; a
// second call does nothing.
namespace MetaPopupTemplates {

void registerAll();

}  // namespace MetaPopupTemplates
